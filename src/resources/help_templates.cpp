#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "resources/commands.hpp"
#include "resources/dialog_templates.hpp"

namespace azelo {

namespace {

using namespace control;

// Layout of a help dialog, in dialog units: one static text per line down the left
// side, then one push button centred at the bottom.
constexpr int kMargin = 6;
constexpr int kLineHeight = 8;
constexpr int kLineStep = 9;
constexpr int kParagraphGap = 5;  // added for each empty entry of a text
constexpr int kButtonWidth = 32;
constexpr int kButtonHeight = 14;

struct DialogSize {
  int width = 0, height = 0;  // dialog units
};

struct HelpButton {
  ControlKind kind;
  std::string_view text;
  int width = kButtonWidth;
};

constexpr HelpButton Ok(std::string_view text) { return {ControlKind::PushButton, text}; }
constexpr HelpButton DefaultOk(std::string_view text, int width = kButtonWidth) {
  return {ControlKind::DefaultPushButton, text, width};
}

// The controls of a help dialog of the given size: a static text for each non-empty
// line of kLines from the top (an empty line leaves a small gap), and button id 1.
template <const auto& kLines>
constexpr auto HelpControls(DialogSize size, HelpButton button, unsigned textFlags = kNoFlags,
                            int top = kMargin) {
  const int width = size.width;
  const int height = size.height;
  constexpr auto kTextCount = static_cast<std::size_t>(
      std::ranges::count_if(kLines, [](std::string_view line) { return !line.empty(); }));
  std::array<DialogControl, kTextCount + 1> controls{};
  std::size_t next = 0;
  int y = top;
  for (std::string_view line : kLines) {
    if (line.empty()) {
      y += kParagraphGap;
      continue;
    }
    controls[next++] = {ControlKind::StaticText, kUnaddressed, line,     kMargin, y,
                        width - 2 * kMargin,     kLineHeight,  textFlags};
    y += kLineStep;
  }
  controls[next] = {button.kind,
                    cmd::kOk,
                    button.text,
                    (width - button.width) / 2,
                    height - kMargin - kButtonHeight,
                    button.width,
                    kButtonHeight,
                    kTabStop};
  return controls;
}

constexpr auto kStartupLines = std::to_array<std::string_view>({
    "Before you run a calculation, go through the",
    "two dialogs of the &Control Data menu:",
    "",
    "1) Observer Position Data: the latitude,",
    "longitude and time zone of your place.",
    "Instead, you may edit the settings file",
    "~/.config/azelo/AZELO.INI, read at every",
    "start, to the desired location and zone.",
    "For more on time zones see Time Zone info",
    "and /usr/share/doc/azelo/README.md.",
    "",
    "2) Time of Day Data: the month (1-12), the",
    "day of the month, the start hour (0-24), the",
    "stop hour (0-24) and the increment in",
    "minutes (1-60) between calculation times.",
    "",
    "Then choose &Run on the main menu bar to",
    "start the calculation.",
    "",
    "The increment may be any whole number of",
    "minutes that asks for at most 101 time",
    "values: (stop - start + 1) x 60 divided by",
    "the increment may not pass 101. For a",
    "whole day, 0 to 24, that is 15 minutes or",
    "more; from 6 to 20, 9 minutes or more.",
    "Date and Zone gives the date a year and",
    "the place a zone with daylight saving.",
});

constexpr auto kFileInfoLines = std::to_array<std::string_view>({
    "The &New file option performs the same",
    "actions as the R&eset menu option.",
    "The file Save&As  option allows you",
    "to save the contents of the scrollable display.",
    "display area as an ASCII formatted file.",
    "",
    "&Copy (Ctrl+C) puts the results on the",
    "clipboard for a spreadsheet: one title",
    "row, then one row per result with its date",
    "(1995-06-21), its local and universal time",
    "(06:00) and the six values as shown, as",
    "tab-separated text and as an HTML table.",
    "",
    "&Export CSV writes the last complete Run",
    "to a CSV file at full precision, with the",
    "columns of azelo table --format csv (the",
    "README lists them).",
    "",
    "E&xit (Ctrl+Q) ends Azelo; unsaved results",
    "are offered for saving first.",
});

constexpr auto kGraphInfoLines = std::to_array<std::string_view>({
    "The &Graph menu item opens a window with",
    "rough graphs of the elevation and azimuth",
    "(or of the intensities) against the time of",
    "day. They are drawn only for the case",
    "calculated in an initially empty worksheet",
    "or after Reset or New.",
    "",
    "Elevation angles below zero are drawn as",
    "zero. Azimuth angles are shifted to the",
    "range -180 to +180: 0 is still North, +90",
    "is East, and +180 and -180 both mean",
    "South.",
    "",
    "Close the graph window with its close box",
    "(or Alt+F4).",
    "",
    "Escape or Ctrl+W closes it too.",
    "",
    "Each Run on the worksheet draws a curve of",
    "its own. The azimuth axis is now cut where",
    "the sun does not pass, so that the curve",
    "has no jump at noon, and its labels read as",
    "the worksheet's azimuths (0 to 360 from",
    "North through East); the value axes fit",
    "the values and name their units.",
    "",
    "UV Index vs time draws the Run's UV index",
    "over the WHO category bands; Sun Path, the",
    "sun's track across the sky (Sun Path info).",
});

constexpr auto kResetLines = std::to_array<std::string_view>({
    "The  R&eset main menu item choice clears",
    "the Azelo display window and resets",
    "some internal parameters to allow a new",
    "set of calculations to be made within the",
    "scrollable display area. (There is a limit",
    "of about 100 lines for the scrollable area.)",
});

constexpr auto kSunriseLines = std::to_array<std::string_view>({
    "Choose the S&unrise item from the main",
    "menu bar to initiate a calculation of ",
    "local times for sunrise and sunset. The",
    "calculation may take a little while, so ",
    "try to be patient.  Answers should be",
    "good to within a minute or two if you",
    "live in an area with a distant horizon.",
    "",
    "The search takes the sun's centre on a",
    "level horizon without refraction, stepping",
    "through the day; its times can lie a few",
    "minutes from the true crossing (4.3",
    "minutes at Reykjavik in March). For the",
    "almanac's sunrise and sunset, to a minute,",
    "see the Sun &Times item and its info.",
});

constexpr auto kSunTimesLines = std::to_array<std::string_view>({
    "The Sun &Times item of the main menu bar",
    "shows, for the observer position and date",
    "of the Control Data, the local times that",
    "almanacs give (standard time, or the civil",
    "time of the Date and Zone's zone): sunrise",
    "and sunset (upper edge of the sun on a level",
    "horizon, with standard refraction), the",
    "beginning and end of civil, nautical and",
    "astronomical twilight (sun 6, 12 and 18",
    "degrees below the horizon), solar noon",
    "with the sun's elevation then, and the",
    "length of the day.",
    "",
    "\"up all day\" or \"down all day\" says that",
    "the sun stays above or below that level",
    "the whole day. A time past 24:00 falls",
    "after the next midnight.",
    "",
    "Times are good to a minute up to about 65",
    "degrees of latitude. Hills, height above",
    "the sea and the weather's refraction move",
    "them. The Su&nrise item keeps its own",
    "horizon rule and gives other times.",
});

constexpr auto kTimeZoneLines = std::to_array<std::string_view>({
    "The time zone is the whole number of hours by",
    "which local standard time differs from the time",
    "at the 0 meridian (Greenwich): positive east of",
    "it and negative west of it. It changes by 1 for",
    "roughly every 15 degrees of longitude.",
    "",
    "For example: Eastern Standard Time -5,",
    "Central -6, Mountain -7, Pacific -8,",
    "London 0, Paris +1.",
    "",
    "Always give the standard time zone, even",
    "while daylight saving time is in force.",
    "",
    "See /usr/share/doc/azelo/README.md for more.",
});

constexpr auto kIntensityLines = std::to_array<std::string_view>({
    "The intensity values shown in AZELO",
    "have units of Watts per square meter per",
    "steradian, or flux per unit solid angle.",
    "This quantity is sometimes known as",
    "radiance.",
});

constexpr auto kPrintLines = std::to_array<std::string_view>({
    "The &Print item of the File menu prints the",
    "displayed numbers on the system's default",
    "printer, which must be able to print",
    "graphics. There is no print dialog.",
    "",
    "Choose the default printer and set it up",
    "in the system's printer settings, for",
    "example your desktop's Printers panel.",
    "",
    "Print to P&DF writes the same pages into a",
    "PDF file you name, with or without a",
    "printer. Each graph window has its own",
    "Print, Print to PDF and Save Image.",
});

constexpr auto kAboutLines = std::to_array<std::string_view>({
    "Azelo ( Version 1.31)",
    "For Windows 3.x",
    "",
    "Sun position and sky radiance",
    "(c) the Azelo developers",
});

constexpr auto kScaleLines = std::to_array<std::string_view>({
    "A printed graph nominally fills a printer",
    "page. Its width and height are multiplied",
    "by the X-axis and Y-axis scale factors of",
    "the Scale-factors dialog: 0.5 gives half",
    "the width or height, 1 the full size.",
    "Factors above 1 clip the printed graph.",
    "",
    "To move the graph away from the lower",
    "left corner of the page, use the Position",
    "dialog.",
});

constexpr auto kPositionLines = std::to_array<std::string_view>({
    "The printing origin is near the lower left",
    "corner of the page.",
    "",
    "A positive y-offset in millimeters moves",
    "the graph up the page; an x-offset of 75",
    "moves it 75 mm to the right. Offsets may",
    "not be negative.",
});

constexpr auto kUvIndexLines = std::to_array<std::string_view>({
    "The &UV Index item of the main menu bar",
    "shows, for the observer position, date",
    "and atmospheric model of the Control",
    "Data, the day's clear-sky UV index: its",
    "peak and when, the WHO category of the",
    "peak (Low below 3, Moderate 3-5, High",
    "6-7, Very high 8-10, Extreme 11 and",
    "over), the hours with an index of 3 or",
    "more, when protection is needed, the",
    "day's erythemal dose (1 SED = 100 J/m2)",
    "and the minutes at the peak until the",
    "skin types I to VI burn.",
    "",
    "Graph, UV Index vs time draws the index",
    "of the last Run, with the categories'",
    "bands behind it.",
    "",
    "The index is interpolated from",
    "radiative-transfer computations",
    "(libRadtran) for the sun's height, the",
    "atmosphere's ozone and the Altitude,",
    "Surface (grass, soil, sand, water, snow,",
    "fresh-snow, or an albedo) and Aerosol",
    "given in the dialog; Apply computes the",
    "day again and saves them. Clear sky;",
    "clouds, which lower it, not modelled.",
});

constexpr auto kFindPlaceLines = std::to_array<std::string_view>({
    "Find &Place, in the Control Data menu,",
    "looks a city up by name in the list of",
    "cities installed with the system",
    "(libgeonames). Type part of the name; the",
    "matches are listed as you type. Enter, OK",
    "or a double click takes the selected city",
    "(the first one when none is selected):",
    "its latitude, longitude and standard time",
    "zone go through the Observer Position",
    "Data's checks, and the dialog asks, as",
    "that one does, whether to save them.",
    "Escape or Cancel changes nothing.",
});

constexpr auto kAtmosphereLines = std::to_array<std::string_view>({
    "The &Atmospheric model menu of Control",
    "Data picks one of five standard",
    "atmospheres: Tropical, Midlatitude summer",
    "and winter, Subarctic summer and winter.",
    "The next Run reads that atmosphere's sky",
    "radiance from the data file AZELO.DTA, and",
    "the UV index takes its ozone column. The",
    "worksheet names each Run's model in its",
    "parameter column; a table already shown",
    "keeps its own.",
    "",
    "The choice is saved for the next start as",
    "soon as it is made.",
    "",
    "When the data file cannot be read, every",
    "radiance is 0 and the models cannot be",
    "chosen until Azelo is started again.",
});

constexpr auto kSunPathLines = std::to_array<std::string_view>({
    "Graph, Sun &Path draws the sun's track",
    "across the sky for the Control Data's",
    "place and date, as seen looking up: north",
    "at the top, the zenith at the centre and",
    "the horizon at the rim. A dot marks every",
    "whole hour of local standard time (the",
    "civil time when Date and Zone names a",
    "zone), and the rim the sunrise and sunset",
    "azimuths; the thin tracks are the June and",
    "December solstices and the March equinox.",
    "It needs no Run and keeps the place and",
    "date it opened with. A sun that stays",
    "below the horizon all day draws no track.",
    "",
    "Escape or Ctrl+W closes the window.",
});

constexpr auto kDateZoneLines = std::to_array<std::string_view>({
    "Control Data, &Date and Zone... sets the",
    "year of the date (1901 to 2099; empty:",
    "1995, February with 28 days) and a time",
    "zone by its name in the zone database,",
    "such as Europe/Berlin (empty: the",
    "observer's standard time, daylight",
    "saving time not applied).",
    "",
    "With a year, the Run, Sunrise, Sun Times,",
    "UV Index and the graphs take the date in",
    "that year; Time of Day Data then takes",
    "29 February in a leap year.",
    "",
    "With a zone, the start and stop hours",
    "are the zone's civil times, daylight",
    "saving time included. Each row of the",
    "Run is an instant, labelled in the offset",
    "then in force: a clock change neither",
    "repeats nor leaves out a row. The fifth",
    "parameter row names the zone. Sunrise,",
    "Sun Times and UV Index give civil times.",
    "Find Place fills the zone in.",
    "",
    "Today sets the year and the date of Time",
    "of Day Data to today in the place's zone.",
    "With Open at today's date checked, the",
    "program starts at today's date. The year,",
    "the zone and the check box are saved in",
    "the settings file at every OK.",
});

// Client-area sizes of the help dialogs, dialog units.
constexpr DialogSize kStartupSize{161, 261};
constexpr DialogSize kFileInfoSize{160, 202};
constexpr DialogSize kGraphInfoSize{160, 275};
constexpr DialogSize kResetSize{142, 91};
constexpr DialogSize kSunriseSize{150, 165};
constexpr DialogSize kSunTimesHelpSize{160, 238};
constexpr DialogSize kUvIndexHelpSize{160, 262};
constexpr DialogSize kDateZoneHelpSize{160, 297};
constexpr DialogSize kTimeZoneSize{171, 156};
constexpr DialogSize kIntensitySize{145, 79};
constexpr DialogSize kPrintSize{150, 143};
constexpr DialogSize kFindPlaceHelpSize{150, 142};
constexpr DialogSize kAtmosphereHelpSize{150, 179};
constexpr DialogSize kSunPathHelpSize{150, 160};
constexpr DialogSize kAboutSize{144, 88};
constexpr DialogSize kScaleSize{141, 141};
constexpr DialogSize kPositionSize{142, 111};

constexpr auto kStartupControls = HelpControls<kStartupLines>(kStartupSize, Ok("&OK"));
// Wide enough for its longest line at today's default fonts.
constexpr auto kFileInfoControls = HelpControls<kFileInfoLines>(kFileInfoSize, Ok("&OK"));
constexpr auto kGraphInfoControls = HelpControls<kGraphInfoLines>(kGraphInfoSize, Ok("&Ok"));
constexpr auto kResetControls = HelpControls<kResetLines>(kResetSize, Ok("&OK"));
constexpr auto kSunriseControls = HelpControls<kSunriseLines>(kSunriseSize, DefaultOk("OK"));
constexpr auto kSunTimesHelpControls =
    HelpControls<kSunTimesLines>(kSunTimesHelpSize, DefaultOk("&OK"));
constexpr auto kUvIndexHelpControls =
    HelpControls<kUvIndexLines>(kUvIndexHelpSize, DefaultOk("&OK"));
constexpr auto kDateZoneHelpControls =
    HelpControls<kDateZoneLines>(kDateZoneHelpSize, DefaultOk("&OK"));
constexpr auto kTimeZoneControls = HelpControls<kTimeZoneLines>(kTimeZoneSize, Ok("&OK"));
constexpr auto kIntensityControls = HelpControls<kIntensityLines>(kIntensitySize, Ok("&OK"));
constexpr auto kPrintControls = HelpControls<kPrintLines>(kPrintSize, DefaultOk("&OK"));
constexpr auto kFindPlaceHelpControls =
    HelpControls<kFindPlaceLines>(kFindPlaceHelpSize, DefaultOk("&OK"));
constexpr auto kAtmosphereHelpControls =
    HelpControls<kAtmosphereLines>(kAtmosphereHelpSize, DefaultOk("&OK"));
constexpr auto kSunPathHelpControls =
    HelpControls<kSunPathLines>(kSunPathHelpSize, DefaultOk("&OK"));
constexpr auto kAboutControls =
    HelpControls<kAboutLines>(kAboutSize, DefaultOk("&OK"), kCentered, 10);
constexpr auto kScaleControls = HelpControls<kScaleLines>(kScaleSize, DefaultOk("&Thanks", 40));
constexpr auto kPositionControls = HelpControls<kPositionLines>(kPositionSize, DefaultOk("&OK"));

constexpr std::array kHelpTemplates = {
    DialogTemplate{"STARTUP", "Azelo Startup Information", 20, 16, kStartupSize.width,
                   kStartupSize.height, kStartupControls},
    DialogTemplate{"FILEINFO", "File Option Information", 20, 16, kFileInfoSize.width,
                   kFileInfoSize.height, kFileInfoControls},
    DialogTemplate{"GRAFINFO", "Graph Info", 20, 16, kGraphInfoSize.width, kGraphInfoSize.height,
                   kGraphInfoControls},
    DialogTemplate{"RESET", "Reset Option", 20, 16, kResetSize.width, kResetSize.height,
                   kResetControls},
    DialogTemplate{"SUNHLP1", "Sunrise /Sunset Info", 20, 16, kSunriseSize.width,
                   kSunriseSize.height, kSunriseControls},
    DialogTemplate{"SUNTHLP", "Sun Times Info", 20, 16, kSunTimesHelpSize.width,
                   kSunTimesHelpSize.height, kSunTimesHelpControls},
    DialogTemplate{"UVHLP", "UV Index Info", 20, 16, kUvIndexHelpSize.width,
                   kUvIndexHelpSize.height, kUvIndexHelpControls},
    DialogTemplate{"DATEHLP", "Date and Zone Info", 20, 16, kDateZoneHelpSize.width,
                   kDateZoneHelpSize.height, kDateZoneHelpControls},
    DialogTemplate{"TIMEZONE", "Time Zone Information", 20, 16, kTimeZoneSize.width,
                   kTimeZoneSize.height, kTimeZoneControls},
    DialogTemplate{"FLUXHLP", "Intensity definition", 20, 16, kIntensitySize.width,
                   kIntensitySize.height, kIntensityControls},
    DialogTemplate{"PRINTHLP", "Print info", 20, 16, kPrintSize.width, kPrintSize.height,
                   kPrintControls},
    DialogTemplate{"FINDHLP", "Find Place Info", 20, 16, kFindPlaceHelpSize.width,
                   kFindPlaceHelpSize.height, kFindPlaceHelpControls},
    DialogTemplate{"ATMOHLP", "Atmospheric Model Info", 20, 16, kAtmosphereHelpSize.width,
                   kAtmosphereHelpSize.height, kAtmosphereHelpControls},
    DialogTemplate{"PATHHLP", "Sun Path Info", 20, 16, kSunPathHelpSize.width,
                   kSunPathHelpSize.height, kSunPathHelpControls},
    DialogTemplate{"ABOUTBOX", "About Azelo", 20, 16, kAboutSize.width, kAboutSize.height,
                   kAboutControls},
    DialogTemplate{"SCALHLP", "PRINT SCALING HELP", 20, 16, kScaleSize.width, kScaleSize.height,
                   kScaleControls},
    DialogTemplate{"POSHLP", "PRINTING OFFSET INFORMATION", 20, 16, kPositionSize.width,
                   kPositionSize.height, kPositionControls},
};

}  // namespace

std::span<const DialogTemplate> HelpDialogTemplates() { return kHelpTemplates; }

}  // namespace azelo
