// The whole platform API.
#pragma once

#include "platform/types.h"
#include "platform/dos.h"
#include "platform/prf.h"
