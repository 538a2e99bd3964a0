#pragma once

#include "shell/menu_screen.h"

namespace shop {

inline const shell::Mark kPaintMark{"current_shop", 2};
inline const shell::Mark kPartsMark{"current_shop", 3};
inline const shell::Mark kFuelMark{"current_shop", 4};
inline const shell::Mark kEngineMark{"current_shop", 6};
inline const shell::Mark kDecalsMark{"current_shop", 7};

/// The way to the five shops and to real estate. It turns away a player who has nothing to shop for.
class ShopMenu : public shell::MenuScreen {
public:
    explicit ShopMenu(shell::GameRoot& root);

protected:
    void rowPressed(int row) override;
};

}  // namespace shop
