// The parent class's implementation of a method that a class of DRAVLEN overrides.
#pragma once

#include "platform/wps.h"

template <class Fn>
Fn ParentMethod(SOMClass* cls, PCSZ method) {
    return reinterpret_cast<Fn>(somParentResolve(cls, somIdFromString(method)));
}
