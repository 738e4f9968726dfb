// The default behaviour of the overridable methods (the implementations of "WPObject" and "M_WPObject",
// which "WPAbstract" inherits unchanged), and the methods that classes inherit but cannot override.
#pragma once

#include <span>

#include "platform/wps.h"

namespace platform::wps {

struct DefaultMethod {
    const char* name;
    somMethodPtr entry;
};

extern const std::span<const DefaultMethod> kDefaultInstanceMethods;
extern const std::span<const DefaultMethod> kDefaultClassMethods;
// Found by name (somFindMethod) but not overridable: somBuildClass refuses them.
extern const std::span<const DefaultMethod> kFixedInstanceMethods;

bool IsFixedMethod(const char* name);

}  // namespace platform::wps
