#include "ui/graphs/sun_path_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QPointer>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

#include "resources/commands.hpp"
#include "support/graph_desk.hpp"
#include "support/poppler.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"

namespace azelo {
namespace {

// No Run: the window needs only the settings.
struct Desk : testing::GraphDesk {
  SunPathWindow* open() {
    SunPathWindow* window = RunSunPathCommand(&main, state, mainPrompter, prompters, choosers);
    if (window && !QTest::qWaitForWindowExposed(window)) return nullptr;
    return window;
  }
};

// Pixels of a region that are of about this colour.
int PixelsOfColour(const QImage& image, const QRect& region, const QColor& colour) {
  int count = 0;
  for (int y = std::max(0, region.top()); y <= std::min(image.height() - 1, region.bottom()); ++y) {
    for (int x = std::max(0, region.left()); x <= std::min(image.width() - 1, region.right());
         ++x) {
      const QColor c = image.pixelColor(x, y);
      if (std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
              std::abs(c.blue() - colour.blue()) <
          60) {
        ++count;
      }
    }
  }
  return count;
}

TEST(PolarFrame, NorthUpAzimuthClockwiseZenithAtTheCentre) {
  const PolarFrame frame{QPointF(100, 200), 90};
  const auto near = [](const QPointF& a, const QPointF& b) {
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-9;
  };
  EXPECT_TRUE(near(frame.map(123, 90), QPointF(100, 200)));  // zenith
  EXPECT_TRUE(near(frame.map(0, 0), QPointF(100, 110)));     // north on the rim, at the top
  EXPECT_TRUE(near(frame.map(90, 0), QPointF(190, 200)));    // east to the right
  EXPECT_TRUE(near(frame.map(180, 30), QPointF(100, 260)));  // south, 60 deg from the zenith
  EXPECT_TRUE(near(frame.map(270, 45), QPointF(55, 200)));   // west to the left
}

// Opened with no Run, titled, the settings' path; a second command raises it;
// Escape closes it.
TEST(SunPathCommand, OpensWithoutARunAndEscapeCloses) {
  Desk desk;
  QPointer<SunPathWindow> window = desk.open();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->windowTitle(), "AZELO Sun Path");
  EXPECT_TRUE(window->isWindow());
  EXPECT_EQ(window->parentWidget(), &desk.main);
  EXPECT_EQ(window->sunPath().title, "For 21 Jun @    32.32 N,  106.78 W");
  EXPECT_EQ(window->sunPath().day.kind, SunPathKind::Crosses);
  EXPECT_EQ(
      RunSunPathCommand(&desk.main, desk.state, desk.mainPrompter, desk.prompters, desk.choosers),
      window.data());
  EXPECT_TRUE(desk.mainPrompter.shown().empty());

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));
  QTest::keySequence(window, QKeySequence(Qt::Key_Escape));
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());
}

// The chart in both palettes and at a place of midnight sun and of polar night:
// the day's track where the sun is, the rim's sunrise and sunset marks, and the
// ground of the palette. With AZELO_GRAPH_PNG_DIR set, the images are left there.
TEST(SunPathWindow, DrawsTheDayAgainstTheYearInEachPaletteAndAtThePoles) {
  const QPalette original = QApplication::palette();
  QPalette dark = original;
  for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    dark.setColor(group, QPalette::Window, QColor(0x2d, 0x2d, 0x30));
    dark.setColor(group, QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
  }
  struct Case {
    const char* name;
    bool dark;
    double latitude;  // degrees north, at 18.96 E for the polar ones
    int month;
    SunPathKind kind;
  };
  const Case kCases[] = {
      {"light", false, 0, 6, SunPathKind::Crosses},
      {"dark", true, 0, 6, SunPathKind::Crosses},
      {"midnight-sun", false, 69.65, 6, SunPathKind::AboveAllDay},
      {"polar-night", true, 69.65, 12, SunPathKind::BelowAllDay},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    QApplication::setPalette(c.dark ? dark : original);
    Desk desk;
    if (c.latitude != 0) {
      desk.state.settings.Latitude = c.latitude;
      desk.state.settings.Longitude = 18.96;
      desk.state.settings.LongitudeHemisphere = "E";
      desk.state.settings.TimeZone = 1;
    }
    desk.state.settings.Month = static_cast<std::int16_t>(c.month);
    SunPathWindow* window = desk.open();
    ASSERT_TRUE(window);
    const SunPath& path = window->sunPath();
    EXPECT_EQ(path.day.kind, c.kind);

    const QImage png = QImage::fromData(window->imageBytes(GraphImageType::Png), "png");
    ASSERT_FALSE(png.isNull());
    const double ratio = png.width() / double(window->chartArea()->width());
    const QColor ground = png.pixelColor(2, 2);
    EXPECT_EQ(ground.lightness() < 128, c.dark);
    const PolarFrame frame = PolarFrameOf(QSizeF(window->chartArea()->size()), [&] {
      QFont font = window->chartArea()->font();
      font.setPixelSize(static_cast<int>(std::lround(
          (font.pointSizeF() > 0 ? font.pointSizeF() : 9) * 0.9 * window->logicalDpiY() / 72.0)));
      return font;
    }());
    const QColor day(0x20, 0x9f, 0xdf);
    // Each whole hour's dot is drawn in the day's colour where the track puts it.
    for (const SkyPoint& mark : path.day.hourMarks) {
      const QPointF at = frame.map(mark.azimuthDeg, mark.elevationDeg) * ratio;
      EXPECT_GT(PixelsOfColour(png, QRect(at.toPoint() - QPoint(2, 2), QSize(5, 5)), day), 5)
          << mark.localHours;
    }
    if (path.day.sunrise) {
      const QPointF rim = frame.map(path.day.sunrise->azimuthDeg, -1) * ratio;
      EXPECT_GT(PixelsOfColour(png, QRect(rim.toPoint() - QPoint(3, 3), QSize(7, 7)), day), 5);
    }
    if (c.kind == SunPathKind::BelowAllDay) {
      EXPECT_EQ(PixelsOfColour(png, png.rect(), day), 0);
    }
    if (const char* dir = std::getenv("AZELO_GRAPH_PNG_DIR")) {
      png.save(QString::fromUtf8(dir) + "/sun-path-" + c.name + ".png");
    }
    window->close();
  }
  QApplication::setPalette(original);
}

// The boxes of the words of a PDF file's first page, as pdftotext reads them.
struct PdfWord {
  QString text;
  QRectF box;
};
std::vector<PdfWord> PdfWords(const QString& pdf) {
  const auto html = testing::PopplerOutput("pdftotext", {"-bbox", "-f", "1", "-l", "1", pdf, "-"});
  std::vector<PdfWord> words;
  if (!html) return words;
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = kWord.globalMatch(*html); it.hasNext();) {
    const auto m = it.next();
    words.push_back(
        {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                               QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
  }
  return words;
}

// No two texts of the chart cover each other, also where sunrise and sunset lie
// near due east and west (the equinoxes: 90.06 and 270.55 deg on March 21 at the
// default place) and their labels come close to the compass letters, and in the
// window's size on a 640 x 480 screen, where the day's hours crowd the solstice's
// label.
TEST(SunPathWindow, TextsDoNotOverlap) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  struct Case {
    const char* name;
    int month, day;
    QSize size;  // none: the layout's size on the test screen
  };
  const Case kCases[] = {
      {"June solstice", 6, 21, {}},
      {"March equinox", 3, 21, {}},
      {"September equinox", 9, 23, {}},
      {"June solstice, 640 x 480", 6, 21, {429, 440}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    Desk desk;
    desk.state.settings.Month = static_cast<std::int16_t>(c.month);
    desk.state.settings.Day = static_cast<std::int16_t>(c.day);
    SunPathWindow* window = desk.open();
    ASSERT_TRUE(window);
    if (c.size.isValid()) {
      window->setFixedSize(c.size);
      QCoreApplication::processEvents();
    }
    testing::TempFolder folder;
    desk.files = {{folder / "chart", std::nullopt}};
    window->command(cmd::kGraphPrintToPdf);
    const std::vector<PdfWord> words = PdfWords(QString::fromStdString(folder / "chart.pdf"));
    ASSERT_GT(words.size(), 20u);
    for (std::size_t i = 0; i < words.size(); ++i) {
      for (std::size_t j = i + 1; j < words.size(); ++j) {
        EXPECT_FALSE(words[i].box.intersects(words[j].box))
            << words[i].text.toStdString() << " and " << words[j].text.toStdString();
      }
    }
    window->close();
  }
}

// Save Image and Print to PDF as in the graph window.
TEST(SunPathWindow, SavesImagesAndPrintsToPdf) {
  if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
  Desk desk;
  SunPathWindow* window = desk.open();
  ASSERT_TRUE(window);
  testing::TempFolder folder;

  desk.files = {{folder / "path", 0}, {folder / "path", 1}};
  window->command(cmd::kGraphSaveImage);
  window->command(cmd::kGraphSaveImage);
  const QImage png(QString::fromStdString(folder / "path.png"), "png");
  EXPECT_EQ(png.size(), window->chartArea()->size() * std::max(2.0, window->devicePixelRatioF()));
  const std::string svg = testing::ReadBytes(folder / "path.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("June solstice"), std::string::npos);

  desk.files = {{folder / "page", std::nullopt}};
  window->command(cmd::kGraphPrintToPdf);
  EXPECT_TRUE(desk.windowPrompter.shown().empty());
  const QString pdf = QString::fromStdString(folder / "page.pdf");
  const auto info = testing::PopplerOutput("pdfinfo", {pdf});
  ASSERT_TRUE(info);
  EXPECT_TRUE(info->contains(QRegularExpression(R"(Pages:\s+1\n)")));
  EXPECT_TRUE(info->contains(QRegularExpression(R"(Title:\s+AZELO Sun Path\n)")));
  const auto text = testing::PopplerOutput("pdftotext", {pdf, "-"});
  ASSERT_TRUE(text);
  for (const char* word : {"For 21 Jun", "June solstice", "December solstice", "March equinox",
                           "Sunrise\n62", "Sunset\n298", "Azelo 1.32"}) {
    EXPECT_TRUE(text->contains(word)) << word;
  }
}

}  // namespace
}  // namespace azelo
