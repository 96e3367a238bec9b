#pragma once

// The lands of the demo world. The art tool paints the roads where the sandbox puts the stages.

#include <array>
#include <string_view>

namespace talvero::content {

struct Spot {
    int x, y;
};

/// Where the stages of a chapter stand, three on each of its two pages. The tutorial points at the first.
inline constexpr auto kStageSpots =
    std::to_array<Spot>({{252, 345}, {400, 555}, {235, 765}, {880, 745}, {1040, 555}, {900, 365}});

struct Chapter {
    std::string_view name;
    int map;                     ///< "map/map<number>.jpg", two pages wide
    std::array<int, 2> grounds;  ///< the backdrops of its rooms, which alternate
    std::array<std::string_view, kStageSpots.size()> stages;
    std::array<int, 3> monsters;
    int boss;
};

inline constexpr auto kChapters = std::to_array<Chapter>({
    {"云溪", 101, {1, 14}, {"云溪渡口", "白石村外", "听雨竹林", "迷雾菇径", "旧谷仓", "黑风隘"}, {201, 203, 202}, 209},
    {"枫岭", 102, {2, 12}, {"红叶古道", "栖霞亭", "蛛丝涧", "猿啼崖", "落枫台", "赤面祠"}, {204, 202, 208}, 210},
    {"流沙", 103, {4, 21}, {"玉门驿", "鸣沙丘", "月牙泉", "蝎尾谷", "无名冢", "石像阵"}, {205, 206, 203}, 212},
    {"沧海", 104, {11, 3}, {"听潮滩", "红树湾", "沉舟礁", "鲛人岛", "雾隐港", "怒涛渊"}, {207, 204, 206}, 211},
    {"雪巅", 105, {5, 18}, {"寒松坡", "冰镜湖", "风雪关", "悬冰洞", "摘星岩", "珀光顶"}, {208, 206, 202}, 212},
});

/// The timed stages stand on the first three spots of a map of one page.
inline constexpr int kActivityMap = 110, kActivityGround = 16;
inline constexpr auto kActivityStages = std::to_array<std::string_view>({"聚宝洞天", "灵兽秘境", "月下幽谷"});

}  // namespace talvero::content
