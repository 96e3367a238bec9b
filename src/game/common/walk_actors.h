#pragma once

#include "widgets/scope.h"

namespace talvero {

struct RolePojo {
    /// The foot point: what walking aims at and depth compares.
    int posx = 0, posy = 0;
    std::string res_url;
    double scaleRate = 1;
};

struct NPCRolePojo : RolePojo {
    std::string pname;
    /// Shown when 1 to 3.
    int starLevel = 0;
    int monsterType = 0;
    /// The marker animation.
    bool isShowSelectEffect = false;
    bool isFighting = false;
};

/// A figure drawn from the first frame of a sheet, with its origin at its foot point. It takes taps once it is drawn.
class Role : public Fluent<Role, Scope> {
public:
    explicit Role(const RolePojo& pojo);

    const Point foot;

protected:
    /// `drawn` gets the picture's place about the foot point.
    Role(const RolePojo& pojo, std::function<void(Role&, const Rect&)> drawn);
};

/// A figure with its name, shadow, light circle, stars and marks.
class NPCRole : public Role {
public:
    explicit NPCRole(const NPCRolePojo& pojo);
};

/// The player's figure, which walks in straight lines.
class Hero : public Scope {
public:
    Hero(Point start, int sex);

    /// Replaces any walk in progress, and with it that walk's `arrivedFunc`.
    void reciveTargetPoint(Point target, double stopDistance, Action arrivedFunc = {});
    void update();

private:
    struct Walk {
        Point start, target;
        double distance = 0, covered = 0;
        Action arrivedFunc;
    };

    void animate();

    GBitmap& shadow_ = icon("23.png").at({-70, -20});
    GMovieClip& clip_;
    std::optional<Walk> walk_;
};

namespace ScaleController {

/// The short grow-and-shrink that acknowledges a tap. Dropping the connection puts the target back at once.
Connection addController(DisplayObject& target);

}  // namespace ScaleController
}  // namespace talvero
