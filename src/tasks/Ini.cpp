/*
 * Wraps the profile calls so that each key holds one binary value, checked by its length on
 * reading.
 */
#include "tasks/Ini.h"

#include "platform/prf.h"

ULONG IniQuerySize(PCSZ pszKey) {
    ULONG size = 0;
    if (!PrfQueryProfileSize(HINI_USERPROFILE, kIniApplication, pszKey, &size)) return 0;
    return size;
}

BOOL IniRead(PCSZ pszKey, PVOID buffer, ULONG length) {
    ULONG size = 0;
    // A four-byte setting stored with two bytes is refused here, before anything is written to the
    // buffer.
    if (!PrfQueryProfileSize(HINI_USERPROFILE, kIniApplication, pszKey, &size) || size != length)
        return FALSE;
    ULONG read = length;
    return PrfQueryProfileData(HINI_USERPROFILE, kIniApplication, pszKey, buffer, &read) && read == length;
}

BOOL IniWrite(PCSZ pszKey, const void* data, ULONG length) {
    return PrfWriteProfileData(HINI_USERPROFILE, kIniApplication, pszKey, data, length);
}
