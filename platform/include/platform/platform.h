// The whole platform API.
#pragma once

#include "platform/types.h"
#include "platform/dos.h"
#include "platform/prf.h"
#include "platform/win.h"
#include "platform/gpi.h"
#include "platform/win_atoms.h"
#include "platform/shl.h"
#include "platform/win_msgbox.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"
#include "platform/win_listbox.h"
#include "platform/win_spinbutton.h"
#include "platform/win_notebook.h"
#include "platform/win_slider.h"
