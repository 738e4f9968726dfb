// DRAVLEN's dialog templates, by number. Included by ModuleResources.cpp only.
#pragma once

#include "resources/AboutDialog.h"
#include "resources/ColorDialogTemplate.h"
#include "resources/CycleDialog.h"
#include "resources/GcpDialog.h"
#include "resources/IgnorePageDialog.h"
#include "resources/IndicatorPageDialog.h"
#include "resources/KeysDialog.h"
#include "resources/LocationDialog.h"
#include "resources/SettingsDialog.h"
#include "resources/TextPageDialog.h"

namespace dravlenresources {

// Pairs each dialog number with its template. A new dialog needs its header included above and a
// row here. Templates carry an id too, as kColorDialog does with IDD_COLOR, so use the same
// constant in both places to keep them in step.
inline constexpr DIALOGRESOURCE kDialogs[] = {
    {IDD_CYCLE, kCycleDialog},        {IDD_IGNORE_PAGE, kIgnorePageDialog},
    {IDD_GCP_PAGE, kGcpDialog},       {IDD_SETTINGS, kSettingsDialog},
    {IDD_TEXT_PAGE, kTextPageDialog}, {IDD_LOCATION_PAGE, kLocationDialog},
    {IDD_COLOR, kColorDialog},        {IDD_INDICATOR_PAGE, kIndicatorPageDialog},
    {IDD_KEYS_PAGE, kKeysDialog},     {IDD_ABOUT_PAGE, kAboutDialog},
};

}  // namespace dravlenresources
