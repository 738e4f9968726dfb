// How many of a suite's runs to make: every one under DRAVLEN_STRESS=1 (make stress), else evenly spread
// runs up to a short form's budget, so that make test stays quick.
#pragma once

#include <cstdlib>
#include <cstring>

#include "platform/types.h"

struct RunsToTry {
    static constexpr ULONG kShortForm = 60;

    explicit RunsToTry(ULONG total)
        : total(total), stride(Long() || total <= kShortForm ? 1 : total / kShortForm) {}

    static bool Long() {
        const char* stress = std::getenv("DRAVLEN_STRESS");
        return stress && std::strcmp(stress, "1") == 0;
    }
    ULONG Count() const { return (total + stride - 1) / stride; }

    ULONG total;
    ULONG stride;
};
