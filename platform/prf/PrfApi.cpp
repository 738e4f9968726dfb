// The profile calls: argument checks here, storage in ProfileStore, failures through ReportFailure.
#include <cstddef>
#include <span>
#include <string_view>

#include "platform/prf.h"
#include "prf/ProfileError.h"
#include "prf/UnwrittenSettings.h"
#include "prf/UserProfile.h"

using prf::ProfileError;
using prf::ProfileStore;
using prf::ReportFailure;
using prf::UnwrittenSettings;
using prf::UserProfile;

namespace {

constexpr char kCannotOpen[] = "the profile cannot be opened";

bool IsUserProfile(HINI hini) {
    return hini == HINI_USERPROFILE || hini == HINI_PROFILE;
}

BOOL Finish(ProfileError error) {
    return error == ProfileError::None ? TRUE : ReportFailure(error);
}

}  // namespace

BOOL PrfQueryProfileSize(HINI hini, PCSZ pszApp, PCSZ pszKey, PULONG pulReqLen) {
    if (!IsUserProfile(hini)) return ReportFailure(ProfileError::InvalidHandle);
    if (!pszApp || !pszKey || !pulReqLen) return ReportFailure(ProfileError::InvalidParameter);
    ULONG size = 0;
    const ProfileError error = UserProfile::Instance().With(
        [&](ProfileStore& store) { return store.QuerySize(pszApp, pszKey, size); });
    if (error == ProfileError::None) *pulReqLen = size;
    return Finish(error);
}

BOOL PrfQueryProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, PVOID pBuffer, PULONG pulBufferMax) {
    if (!IsUserProfile(hini)) return ReportFailure(ProfileError::InvalidHandle);
    if (!pszApp || !pszKey || !pulBufferMax || (!pBuffer && *pulBufferMax > 0)) {
        return ReportFailure(ProfileError::InvalidParameter);
    }
    const std::span buffer(static_cast<std::byte*>(pBuffer), *pulBufferMax);
    ULONG count = 0;
    const ProfileError error = UserProfile::Instance().With(
        [&](ProfileStore& store) { return store.Read(pszApp, pszKey, buffer, count); });
    if (error == ProfileError::None) *pulBufferMax = count;
    return Finish(error);
}

BOOL PrfWriteProfileData(HINI hini, PCSZ pszApp, PCSZ pszKey, const void* pData, ULONG ulDataLen) {
    if (!IsUserProfile(hini)) return ReportFailure(ProfileError::InvalidHandle);
    if (!pszApp) return ReportFailure(ProfileError::InvalidParameter);
    const std::span value(static_cast<const std::byte*>(pData), pData ? ulDataLen : 0);
    const char* failure = kCannotOpen;
    const ProfileError error = UserProfile::Instance().With([&](ProfileStore& store) {
        const ProfileError result = !pszKey  ? store.DeleteApplication(pszApp)
                                    : !pData ? store.DeleteKey(pszApp, pszKey)
                                             : store.Write(pszApp, pszKey, value);
        failure = store.LastFailure();
        return result;
    });
    UnwrittenSettings::Instance().Note(pszApp, pszKey ? pszKey : "",
                                       error == ProfileError::None ? nullptr : failure);
    return Finish(error);
}

void PrfSetUserProfilePath(PCSZ pszPath) {
    UserProfile::Instance().SetPath(pszPath ? pszPath : "");
}
