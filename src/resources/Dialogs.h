// DRAVLEN's dialog templates, by number. Included by ModuleResources.cpp only.
#pragma once

#include "resources/ColorDialogTemplate.h"
#include "resources/CycleDialog.h"
#include "resources/IgnorePageDialog.h"
#include "resources/IndicatorPageDialog.h"
#include "resources/TextPageDialog.h"

namespace dravlenresources {

inline constexpr DIALOGRESOURCE kDialogs[] = {
    {IDD_CYCLE, kCycleDialog}, {IDD_IGNORE_PAGE, kIgnorePageDialog},       {IDD_TEXT_PAGE, kTextPageDialog},
    {IDD_COLOR, kColorDialog}, {IDD_INDICATOR_PAGE, kIndicatorPageDialog},
};

}  // namespace dravlenresources
