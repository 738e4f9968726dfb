// The object desktop as the class library sees it: SOM-style identifiers, the class manager's lookup of a
// class object by name, method lookup by name, and the Workplace methods the task list calls.
//
// This is the seam the object desktop will fill. Today it holds the class "WPDesktop" with its metaclass
// "M_WPDesktop" and no objects: wpclsQueryObjectFromFrame answers that no object owns a frame, and
// wpQueryIcon has no object to answer for. The metaclass offers wpclsQueryObjectFromFrame from system
// version 20.30 on (the Warp level of the desktop, DosQuerySysInfo), so that callers written for older
// systems can be tested against a desktop that lacks it.
#pragma once

#include "platform/types.h"

// Every object of the model; a class is an object too, whose class is its metaclass.
struct SOMObject;
using SOMClass = SOMObject;
using WPObject = SOMObject;

// An identifier made from a name: the same name always gives the same identifier.
struct somIdName;
using somId = const somIdName*;

// A method's entry point; cast to the method's own signature before calling.
using somMethodPtr = PFN;

// wpclsQueryObjectFromFrame's signature when reached through its entry point: the class object, the frame.
using PFNOBJECTFROMFRAME = WPObject* (*)(SOMClass* somSelf, HWND hwndFrame);

extern "C" {

// Null for a null name.
somId somIdFromString(PCSZ pszName);
// The id's name, or null.
PCSZ somStringFromId(somId id);

// The class manager: the class object registered under the identifier, or null.
SOMClass* somFindClass(somId classId);
// The object's class; for a class object, its metaclass. Null for null.
SOMClass* somGetClass(SOMObject* somSelf);
// Whether the object's class has the method.
BOOL somRespondsTo(SOMObject* somSelf, somId methodId);
// The entry point of a method of the class's instances (for a metaclass: a class method); FALSE when the
// class has no such method.
BOOL somFindMethod(SOMClass* cls, somId methodId, somMethodPtr* pMethod);

// Class method of "WPDesktop" (on its class object): the object whose open view is the frame, or null.
// No object owns a frame yet: always null.
WPObject* wpclsQueryObjectFromFrame(SOMClass* somSelf, HWND hwndFrame);
// The object's icon, or 0 (null object).
HPOINTER wpQueryIcon(WPObject* somSelf);

}  // extern "C"
