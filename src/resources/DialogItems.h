// Pieces that several dialog templates share. Included by the templates only.
#pragma once

#include "platform/resources.h"
#include "platform/win_presparams.h"

namespace dravlenresources {

// A control that no code looks up.
inline constexpr USHORT kUnnamed = 0xFFFF;

inline constexpr PRESPARAMTEMPLATE kHelv8[] = {{.id = PP_FONTNAMESIZE, .text = "8.Helv"}};

}  // namespace dravlenresources
