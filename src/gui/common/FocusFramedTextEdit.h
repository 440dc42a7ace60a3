#pragma once

#include <QPlainTextEdit>

namespace Lumis {

/// A plain text panel that shows it has the focus by a mark two pixels wide along its edge, as
/// a box shows it by its frame: a read-only panel's caret alone is no sign that a sighted
/// keyboard user finds.
class FocusFramedTextEdit : public QPlainTextEdit
{
public:
    explicit FocusFramedTextEdit(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;

private:
    void paintEdge();
};

} // namespace Lumis
