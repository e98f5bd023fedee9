#include "ui/output/worksheet_clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "output/worksheet_clipboard.hpp"

namespace azelo {

QMimeData* WorksheetMimeData(const WorksheetLines& lines) {
  auto* data = new QMimeData;
  const QByteArray cells = QByteArray::fromStdString(WorksheetTabText(lines));
  data->setText(QString::fromUtf8(cells));
  data->setData(QString::fromLatin1(kTabSeparatedMimeType), cells);
  data->setHtml(QString::fromStdString(WorksheetHtmlTable(lines)));
  return data;
}

void CopyWorksheetToClipboard(const WorksheetLines& lines) {
  if (lines.empty()) return;
  if (QClipboard* clipboard = QGuiApplication::clipboard()) {
    clipboard->setMimeData(WorksheetMimeData(lines));
  }
}

}  // namespace azelo
