#include "ui/output/worksheet_clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "output/worksheet_clipboard.hpp"

namespace azelo {

QMimeData* WorksheetMimeData(const std::vector<RunResult>& runs) {
  auto* data = new QMimeData;
  const QByteArray cells = QByteArray::fromStdString(WorksheetTabText(runs));
  data->setText(QString::fromUtf8(cells));
  data->setData(QString::fromLatin1(kTabSeparatedMimeType), cells);
  data->setHtml(QString::fromStdString(WorksheetHtmlTable(runs)));
  return data;
}

void CopyWorksheetToClipboard(const WorksheetState& sheet) {
  if (sheet.lines.empty()) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setMimeData(WorksheetMimeData(sheet.runs));
  }
}

}  // namespace azelo
