#include "ui/platform/default_printer.hpp"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>
#include <string>

#include "common/atomic_file.hpp"

namespace azelo {

void PrintOnDefaultPrinter(Prompter& prompter, std::string_view what,
                           const std::function<bool(QPrinter&)>& print) {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) {
    prompter.ask({kNoDefaultPrinterText, kPrintCaption, Buttons::Ok, Icon::Exclamation});
    return;
  }
  QPrinter printer(info, QPrinter::HighResolution);
  if (!print(printer)) {
    prompter.ask({"The " + std::string(what) + " could not be printed on the printer \"" +
                      info.printerName().toStdString() + "\".",
                  kPrintCaption, Buttons::Ok, Icon::Exclamation});
  }
}

void UsePrintableArea(QPrinter& printer) {
  printer.setFullPage(false);
  const QPageLayout layout = printer.pageLayout();
  printer.setPageMargins(layout.minimumMargins(), layout.units());
}

bool PrintIntoPdfFile(const std::string& path, const std::function<bool(QPrinter&)>& print,
                      std::string* error) {
  const auto fail = [error](const std::string& reason) {
    if (error) *error = reason;
    return false;
  };
  // Qt writes the PDF file as it goes; it is made in a folder of its own and only
  // a complete one takes the target's place.
  QTemporaryDir scratch;
  if (!scratch.isValid()) return fail(scratch.errorString().toStdString());
  const QString pdf = scratch.filePath(QStringLiteral("print.pdf"));
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (!info.isNull()) {
      printer.setPageSize(info.defaultPageSize());
    } else {
      printer.setPageSize(QPageSize(
          QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                             : QPageSize::A4));
    }
    printer.setOutputFileName(pdf);
    if (!print(printer)) return fail("the pages could not be printed");
  }
  QFile file(pdf);
  if (!file.open(QIODevice::ReadOnly)) return fail(file.errorString().toStdString());
  const QByteArray bytes = file.readAll();
  // Qt's PDF writer does not report a failed write (a full disk): the file then
  // stops short of the end-of-file marker that closes every complete PDF.
  if (!bytes.trimmed().endsWith("%%EOF")) {
    return fail("the PDF could not be written whole in the temporary folder " +
                QDir::tempPath().toStdString());
  }
  return WriteFileAtomically(path, std::string_view(bytes.constData(), bytes.size()), error);
}

void PrintToPdfFile(FileChooser& chooser, Prompter& prompter, std::string_view what,
                    const std::function<bool(QPrinter&)>& print) {
  const SaveRequest request{"Print to PDF", {{"PDF document", "pdf"}}};
  SaveTypedFileAs(chooser, prompter, request, what,
                  [&print](const std::string& path, std::size_t, std::string* error) {
                    return PrintIntoPdfFile(path, print, error);
                  });
}

}  // namespace azelo
