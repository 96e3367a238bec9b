#pragma once

#include "protocol/pack.h"
#include "widgets/scope.h"

namespace talvero {

/// A creature's tile with its line-up and lock badges.
ItemIcon& addPetIcon(Scope& ui, const PetRecord& pet);
/// An item's tile with its worn and lock badges.
ItemIcon& addItemIcon(Scope& ui, const ItemRecord& item);

/// A row that shows one record of the store: its icon, three lines of text, and room at the right for the owner's
/// buttons or tick box. The captions of the figures are part of the background picture.
class PackElementP : public Scope {
public:
    static constexpr double kPitch = 130;
    static constexpr Point kUpperButton{436, 8}, kLowerButton{436, 63}, kMiddleButton{436, 36}, kTickBox{481, 37};

    ItemIcon& image;

protected:
    PackElementP(std::string_view background, const PetRecord& pet);
    PackElementP(std::string_view background, const ItemRecord& item);

    static constexpr double kTextX = 130, kFigureX = 330;
    GTextField& write(std::string_view text, double x, int line, const TextFormat& format = F9);
    void writeLevelAndStars(int level, int quality);

private:
    void place(std::string_view background);
};

class PetElement : public PackElementP {
public:
    explicit PetElement(const PetRecord& pet);
};

/// An antique or a book.
class AncientElement : public PackElementP {
public:
    explicit AncientElement(const ItemRecord& item);
};

class PropElement : public PackElementP {
public:
    explicit PropElement(const ItemRecord& prop);
};

/// Fragments summon their creature, or break it through once the player owns it.
class FragmentElement : public PackElementP {
public:
    explicit FragmentElement(const ItemRecord& fragments);

    const bool breaksThrough;
    /// Null while the stack is too small and the button is grey.
    GSimpleButton* summonBtn = nullptr;
};

class SaleElement : public PackElementP {
public:
    explicit SaleElement(const PetRecord& pet);
    explicit SaleElement(const ItemRecord& item);

private:
    void writePrice(int price);
};

/// A stack of fragments to pick from.
class FragmentSelElement : public PackElementP {
public:
    FragmentSelElement(const ItemRecord& fragments, int available);
};

/// What fits a row of a description.
std::string shortDescription(std::string_view description);

}  // namespace talvero
