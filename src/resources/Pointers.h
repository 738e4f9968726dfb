// DRAVLEN's pointers and icon as resource data: the PNG images of images/ embedded at build time, each at
// 32 x 32 and 16 x 16. Included by ModuleResources.cpp only.
#pragma once

#include "platform/resources.h"
#include "pngArrowDown16.h"
#include "pngArrowDown32.h"
#include "pngArrowLeft16.h"
#include "pngArrowLeft32.h"
#include "pngArrowRight16.h"
#include "pngArrowRight32.h"
#include "pngArrowUp16.h"
#include "pngArrowUp32.h"
#include "pngBlank16.h"
#include "pngBlank32.h"
#include "pngDravlen16.h"
#include "pngDravlen32.h"
#include "resources/dialog.h"

namespace dravlenresources {

// The pointers serve as button and slot images; their hot spot is the middle of the image.
inline constexpr POINTL kMiddle = {16, 16};

inline constexpr POINTERRESOURCE kPointers[] = {
    {.id = IDI_DRAVLEN, .png = pngDravlen32, .pngMini = pngDravlen16, .hotspot = kMiddle, .fPointer = FALSE},
    {.id = IDP_ARROW_UP, .png = pngArrowUp32, .pngMini = pngArrowUp16, .hotspot = kMiddle, .fPointer = TRUE},
    {.id = IDP_ARROW_DOWN,
     .png = pngArrowDown32,
     .pngMini = pngArrowDown16,
     .hotspot = kMiddle,
     .fPointer = TRUE},
    {.id = IDP_ARROW_LEFT,
     .png = pngArrowLeft32,
     .pngMini = pngArrowLeft16,
     .hotspot = kMiddle,
     .fPointer = TRUE},
    {.id = IDP_ARROW_RIGHT,
     .png = pngArrowRight32,
     .pngMini = pngArrowRight16,
     .hotspot = kMiddle,
     .fPointer = TRUE},
    {.id = IDP_BLANK, .png = pngBlank32, .pngMini = pngBlank16, .hotspot = kMiddle, .fPointer = TRUE},
};

}  // namespace dravlenresources
