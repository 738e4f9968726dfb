// Fonts of presentation spaces: metrics, text boxes and face names.
//
// A font is named as a presentation parameter is: the point size, a full stop, the face name, then any of
// ".Bold", ".Italic", ".Underscore", ".Strikeout", ".Outline" ("8.Helv", "24.Tms Rmn Bold Italic",
// "10.Courier.Bold"). A face name may end in the words "Bold" and "Italic". Helv, Tms Rmn and Courier are
// Liberation Sans, Serif and Mono at 96 dots per inch; a face that names no installed font is the default
// face (Helv), and the metrics' face name says so.
#pragma once

#include "platform/types.h"

inline constexpr ULONG FACESIZE = 32;

// fsSelection bits of FONTMETRICS and FATTRS.
inline constexpr USHORT FATTR_SEL_ITALIC = 0x0001;
inline constexpr USHORT FATTR_SEL_UNDERSCORE = 0x0002;
inline constexpr USHORT FATTR_SEL_OUTLINE = 0x0008;
inline constexpr USHORT FATTR_SEL_STRIKEOUT = 0x0010;
inline constexpr USHORT FATTR_SEL_BOLD = 0x0020;
inline constexpr USHORT FM_SEL_ITALIC = FATTR_SEL_ITALIC;
inline constexpr USHORT FM_SEL_UNDERSCORE = FATTR_SEL_UNDERSCORE;
inline constexpr USHORT FM_SEL_OUTLINE = FATTR_SEL_OUTLINE;
inline constexpr USHORT FM_SEL_STRIKEOUT = FATTR_SEL_STRIKEOUT;
inline constexpr USHORT FM_SEL_BOLD = FATTR_SEL_BOLD;

// fsType of FONTMETRICS and FATTRS; fsDefn of FONTMETRICS.
inline constexpr USHORT FM_TYPE_FIXED = 0x0001;
inline constexpr USHORT FM_DEFN_OUTLINE = 0x0001;

// Weight and width classes of FONTMETRICS (usWeightClass, usWidthClass) and of FACENAMEDESC.
inline constexpr USHORT FWEIGHT_NORMAL = 5;
inline constexpr USHORT FWEIGHT_BOLD = 7;
inline constexpr USHORT FWIDTH_NORMAL = 5;
// FACENAMEDESC flOptions.
inline constexpr ULONG FTYPE_ITALIC = 0x0001;

// Every length is in pixels of the presentation space; y lengths grow upwards.
struct FONTMETRICS {
    CHAR szFamilyname[FACESIZE];
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lMaxAscender;
    LONG lMaxDescender;
    LONG lLowerCaseAscent;
    LONG lLowerCaseDescent;
    LONG lInternalLeading;
    LONG lExternalLeading;
    LONG lAveCharWidth;
    LONG lMaxCharInc;
    LONG lEmInc;
    LONG lMaxBaselineExt;
    SHORT sCharSlope;
    SHORT sInlineDir;
    SHORT sCharRot;
    USHORT usWeightClass;
    USHORT usWidthClass;
    SHORT sXDeviceRes;
    SHORT sYDeviceRes;
    SHORT sFirstChar;
    SHORT sLastChar;
    SHORT sDefaultChar;
    SHORT sBreakChar;
    SHORT sNominalPointSize;  // tenths of a point
    SHORT sMinimumPointSize;
    SHORT sMaximumPointSize;
    USHORT fsType;
    USHORT fsDefn;
    USHORT fsSelection;
    USHORT fsCapabilities;
    LONG lSubscriptXSize;
    LONG lSubscriptYSize;
    LONG lSubscriptXOffset;
    LONG lSubscriptYOffset;
    LONG lSuperscriptXSize;
    LONG lSuperscriptYSize;
    LONG lSuperscriptXOffset;
    LONG lSuperscriptYOffset;
    LONG lUnderscoreSize;
    LONG lUnderscorePosition;
    LONG lStrikeoutSize;
    LONG lStrikeoutPosition;
    SHORT sKerningPairs;
    SHORT sFamilyClass;
    LONG lMatch;
    LONG FamilyNameAtom;
    LONG FaceNameAtom;
    BYTE panose[12];
};
static_assert(sizeof(FONTMETRICS) == 228);
using PFONTMETRICS = FONTMETRICS*;

// A font request as the font dialog exchanges it.
struct FATTRS {
    USHORT usRecordLength;
    USHORT fsSelection;
    LONG lMatch;
    CHAR szFacename[FACESIZE];
    USHORT idRegistry;
    USHORT usCodePage;
    LONG lMaxBaselineExt;
    LONG lAveCharWidth;
    USHORT fsType;
    USHORT fsFontUse;
};
static_assert(sizeof(FATTRS) == 56);

struct FACENAMEDESC {
    USHORT usSize;
    USHORT usWeightClass;
    USHORT usWidthClass;
    USHORT usReserved;
    ULONG flOptions;
};
static_assert(sizeof(FACENAMEDESC) == 12);

// Points of GpiQueryTextBox, relative to the start of the text on its baseline.
inline constexpr LONG TXTBOX_TOPLEFT = 0;
inline constexpr LONG TXTBOX_BOTTOMLEFT = 1;
inline constexpr LONG TXTBOX_TOPRIGHT = 2;
inline constexpr LONG TXTBOX_BOTTOMRIGHT = 3;
inline constexpr LONG TXTBOX_CONCAT = 4;
inline constexpr LONG TXTBOX_COUNT = 5;

extern "C" {

// Fills `lMetricsLength` bytes of `pfmMetrics` (at most sizeof(FONTMETRICS)) for the font of `hps`.
BOOL GpiQueryFontMetrics(HPS hps, LONG lMetricsLength, PFONTMETRICS pfmMetrics);

// The first `lCount2` of the five text-box points of `lCount1` characters of `pchString`.
BOOL GpiQueryTextBox(HPS hps, LONG lCount1, PCSZ pchString, LONG lCount2, PPOINTL aptlPoints);

// The face name of `pFamilyName` with the weight, width and options of `pfnd` ("Tms Rmn" with
// FWEIGHT_BOLD and FTYPE_ITALIC is "Tms Rmn Bold Italic"), cut to `cbBuffer` - 1 characters. Returns the
// length written, or 0 for an unknown family or bad arguments.
ULONG GpiQueryFaceString(HPS hps, PCSZ pFamilyName, const FACENAMEDESC* pfnd, LONG cbBuffer, PSZ pszFacename);

}  // extern "C"
