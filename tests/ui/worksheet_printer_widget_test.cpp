#include "ui/output/worksheet_printer.hpp"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <optional>
#include <string>
#include <vector>

#include "output/print_layout.hpp"
#include "support/file_size_limit.hpp"
#include "support/poppler.hpp"
#include "support/scripted_prompter.hpp"
#include "support/temp_folder.hpp"
#include "ui/platform/default_printer.hpp"

namespace azelo {
namespace {

using testing::ScriptedPrompter;
using testing::Shown;

// One word that pdftotext found on a page, with its box in points from the top left.
struct Word {
  QString text;
  double xMin, yMin, xMax, yMax;
};

std::vector<Word> PageWords(const QString& pdf, int page) {
  const QString n = QString::number(page);
  const auto html = testing::PopplerOutput("pdftotext", {"-bbox", "-f", n, "-l", n, pdf, "-"});
  std::vector<Word> words;
  if (!html) return words;
  static const QRegularExpression kWord(
      R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
  for (auto it = kWord.globalMatch(*html); it.hasNext();) {
    const auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(),
                     m.captured(3).toDouble(), m.captured(4).toDouble()});
  }
  return words;
}

// The words with that text, top to bottom.
std::vector<Word> Find(const std::vector<Word>& words, const QString& text) {
  std::vector<Word> found;
  for (const Word& w : words) {
    if (w.text == text) found.push_back(w);
  }
  return found;
}

// A printer that writes a PDF file into the folder.
class PdfPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HavePoppler()) GTEST_SKIP() << testing::kNoPoppler;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(pdf_);
  }

  // Prints the worksheet's pages into the PDF file.
  void Print(const WorksheetLines& lines) {
    ASSERT_TRUE(PrintPagesOn(printer_, PrintPages(lines)));
  }

  QString PageText(int page) {
    const QString n = QString::number(page);
    return testing::PopplerOutput("pdftotext", {"-layout", "-f", n, "-l", n, pdf_, "-"})
        .value_or("");
  }

  testing::TempFolder folder_;
  const QString pdf_ = QString::fromStdString(folder_ / "worksheet.pdf");
  QPrinter printer_{QPrinter::HighResolution};
};

// Line n holds "L" and its four-digit number in field 1.
WorksheetLines MarkedLines(int count) {
  WorksheetLines lines;
  for (int n = 1; n <= count; ++n) {
    const std::string mark = "  L" + std::string(n < 10 ? "000" : "00") + std::to_string(n);
    lines.AddLine(static_cast<std::int16_t>(n), {mark, "   1300", "     69", "     11", "   2079",
                                                 "   12.3", "  0.043", " 21 Jun"});
  }
  return lines;
}

TEST_F(PdfPrinting, EachPageStartsWithTheHeaderAndHoldsItsLines) {
  Print(MarkedLines(63));

  const QString info = testing::PopplerOutput("pdfinfo", {pdf_}).value_or("");
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
  EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+HardCopy\\n"))) << info.toStdString();

  struct Case {
    int page;
    QStringList present, absent;
  };
  const Case kCases[] = {
      {1, {"L0001", "L0062"}, {"L0063"}},
      {2, {"L0063"}, {"L0001", "L0062"}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.page);
    const QString text = PageText(c.page);
    EXPECT_TRUE(text.trimmed().startsWith("Azelo Results:")) << text.toStdString();
    EXPECT_EQ(text.count("Azelo Results:"), 1);
    for (const QString& s : c.present) EXPECT_TRUE(text.contains(s)) << s.toStdString();
    for (const QString& s : c.absent) EXPECT_FALSE(text.contains(s)) << s.toStdString();
  }
  EXPECT_TRUE(PageText(1).contains(
      QRegularExpression("L0001 +1300 +69 +11 +2079 +12\\.3 +0\\.043 +21 Jun\\n")));
}

TEST_F(PdfPrinting, LinesFollowThePitchInFixedColumns) {
  WorksheetLines lines = MarkedLines(62);
  lines.AddLine(63, {"iiiiiii", "      X", "", "", "", "", "", ""});
  lines.AddLine(64, {"WWWWWWW", "      X", "", "", "", "", "", ""});
  Print(lines);

  // The pitch in points: the printable height / 66, truncated in device pixels.
  const double pitchPt = (printer_.height() / kPrintLinesPerPage) * 72.0 / printer_.resolution();
  const auto first = PageWords(pdf_, 1);
  const auto title = Find(first, "Azelo");
  const auto top = Find(first, "L0001");
  const auto bottom = Find(first, "L0062");
  ASSERT_EQ(title.size(), 1u);
  ASSERT_EQ(top.size(), 1u);
  ASSERT_EQ(bottom.size(), 1u);
  EXPECT_NEAR(top[0].yMin - title[0].yMin, 2 * pitchPt, 0.01);
  EXPECT_NEAR(bottom[0].yMin - top[0].yMin, 61 * pitchPt, 0.01);
  // The font's line fits the pitch: consecutive lines do not overlap.
  EXPECT_LE(top[0].yMax - top[0].yMin, pitchPt);

  // Narrow and wide letters take the same width, so field 2 starts in one column.
  const auto marks = Find(PageWords(pdf_, 2), "X");
  ASSERT_EQ(marks.size(), 2u);
  EXPECT_NEAR(marks[0].xMin, marks[1].xMin, 0.01);
  EXPECT_LT(marks[0].yMin, marks[1].yMin);
}

TEST(PrintPagesOn, ReportsAPrinterThatCannotStart) {
  const testing::TempFolder folder;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(folder / "no such folder/worksheet.pdf"));
  EXPECT_FALSE(PrintPagesOn(printer, PrintPages(WorksheetLines{})));
}

TEST(PrintIntoPdfFile, WritesAWholePdfOrLeavesTheOldFile) {
  const auto printLines = [](QPrinter& printer) {
    return PrintPagesOn(printer, PrintPages(MarkedLines(63)));
  };
  const testing::TempFolder folder;
  const std::string path = folder / "worksheet.pdf";
  std::string error;
  ASSERT_TRUE(PrintIntoPdfFile(path, printLines, &error)) << error;
  const std::string whole = testing::ReadBytes(path);
  EXPECT_TRUE(whole.starts_with("%PDF-"));
  EXPECT_NE(whole.find("%%EOF", whole.size() - 8), std::string::npos);

  // The scratch PDF is cut short, as on a full disk, but fits where it goes.
  testing::WriteBytes(path, "old");
  bool saved = true;
  {
    const testing::FileSizeLimit limit(whole.size() / 2);
    saved = PrintIntoPdfFile(path, printLines, &error);
  }
  EXPECT_FALSE(saved);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(testing::ReadBytes(path), "old");
}

TEST(PrintWorksheet, SaysSoWhenThereIsNoDefaultPrinter) {
  // Never print on a real printer from a test.
  if (!QPrinterInfo::defaultPrinter().isNull()) GTEST_SKIP() << "a default printer is set up";
  ScriptedPrompter prompter;
  PrintWorksheet(nullptr, MarkedLines(3), prompter);
  EXPECT_EQ(prompter.shown(),
            (Shown{{"No default printer is set up. Choose a default printer in the system's "
                    "printer settings and try again, or choose \"Print to PDF...\" to print "
                    "into a PDF file.",
                    "Print", Buttons::Ok, Icon::Exclamation}}));
}

}  // namespace
}  // namespace azelo
