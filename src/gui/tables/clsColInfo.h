#pragma once

#include <QString>

namespace Lumis {

/// One column a grid column manager keeps: its caption as read from the header, whether it is
/// shown, its default width in twips (the width its owner gave it) and its grid column index.
class clsColInfo
{
public:
    bool Visible() const { return m_visible; }
    void setVisible(bool vData) { m_visible = vData; }
    QString Caption() const { return m_caption; }
    void setCaption(const QString &vData) { m_caption = vData; }
    qint32 ColWidth() const { return m_colWidth; }
    void setColWidth(qint32 vData) { m_colWidth = vData; }
    qint32 IndexCol() const { return m_indexCol; }
    void setIndexCol(qint32 vData) { m_indexCol = vData; }

private:
    QString m_caption;
    bool m_visible = false;
    qint32 m_colWidth = 0;
    qint32 m_indexCol = 0;
};

} // namespace Lumis
