#pragma once

// Menu command numbers: 1xx File, 2xx Control Data, 401 Run, 5xx Help,
// 610 Sunrise, 620 Sun Times, 701 Reset, 9xx Graph. Dialog buttons use 1 (OK) and 2 (Cancel).
namespace azelo::cmd {

inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;

inline constexpr int kNew = 101;
inline constexpr int kSave = 103;  // no menu item; behaves as Save As
inline constexpr int kSaveAs = 104;
inline constexpr int kExit = 105;
inline constexpr int kPrint = 106;
inline constexpr int kCopy = 107;        // the worksheet to the clipboard
inline constexpr int kExportCsv = 108;   // the last complete Run as a CSV file
inline constexpr int kPrintToPdf = 109;  // the printed pages into a PDF file

inline constexpr int kObserverPosition = 201;
inline constexpr int kTimeOfDay = 202;
inline constexpr int kFindPlace = 203;        // a city by name fills the observer position
inline constexpr int kDateZone = 204;         // the year and the named zone of the date
inline constexpr int kAtmosphereFirst = 271;  // 270 + model 1..5
inline constexpr int kAtmosphereLast = 275;
// The menu command of atmospheric model 1..5.
constexpr int AtmosphereCommand(int model) { return kAtmosphereFirst - 1 + model; }
// The model 1..5 of an atmosphere menu command.
constexpr int AtmosphereOfCommand(int id) { return id - (kAtmosphereFirst - 1); }

inline constexpr int kRun = 401;

inline constexpr int kHelpStartup = 501;
inline constexpr int kHelpFile = 502;
inline constexpr int kHelpReset = 503;
inline constexpr int kAbout = 504;
inline constexpr int kHelpTimeZone = 505;
inline constexpr int kHelpSunrise = 506;
inline constexpr int kHelpGraph = 507;
inline constexpr int kHelpPrint = 508;
inline constexpr int kHelpIntensity = 509;
inline constexpr int kHelpSunTimes = 510;
inline constexpr int kHelpUvIndex = 511;
inline constexpr int kHelpDateZone = 512;
inline constexpr int kHelpFindPlace = 520;
inline constexpr int kHelpAtmosphere = 521;
inline constexpr int kHelpSunPath = 522;

inline constexpr int kSunrise = 610;
// Solar noon, standard sunrise and sunset, twilights and day length.
inline constexpr int kSunTimes = 620;
// The day's clear-sky UV index summary.
inline constexpr int kUvIndex = 630;
inline constexpr int kReset = 701;

inline constexpr int kGraphDraw = 901;
// The graph window's own menu.
inline constexpr int kGraphPrint = 902;
inline constexpr int kGraphPrintToPdf = 905;  // the printed page into a PDF file
inline constexpr int kGraphSaveImage = 906;   // the charts as PNG, SVG or PDF
inline constexpr int kGraphScaleFactors = 911;
inline constexpr int kGraphPosition = 912;
inline constexpr int kHelpScaleFactors = 913;
inline constexpr int kHelpPrintPositioning = 914;
inline constexpr int kGraphElevationAzimuth = 903;
inline constexpr int kGraphIntensities = 904;
// The clear-sky UV index of the last Run against local time.
inline constexpr int kGraphUvIndex = 907;
// The Sun Path window: the day's track of the sun on a polar chart of the sky.
inline constexpr int kGraphSunPath = 908;

}  // namespace azelo::cmd
