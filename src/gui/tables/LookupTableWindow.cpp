/*
 * Shows one query's result in a fixed-size window: a FlexGrid above a status bar that shows the
 * row count. fill() runs the query and copies its rows into the grid. It then applies the column
 * designs, fits widths and paints the bands. Next it recreates clsGridInfo and makes the first
 * data row current. Current-cell changes highlight the row, but only while the grid redraws and no
 * highlight is already under way. Header double-clicks sort. Keyboard menu requests are caught by
 * an event filter on the grid. Closing hands the grid to clsGridInfo and hides frmLocalizar when
 * it is shown.
 */
#include "gui/tables/LookupTableWindow.h"

#include "core/common/Twips.h"
#include "core/database/LookupQueries.h"
#include "gui/app/frmMDI.h"
#include "gui/common/DialogWindow.h"
#include "gui/common/FormLookup.h"
#include "gui/common/RunState.h"
#include "gui/common/ScreenPointer.h"
#include "gui/tables/FlexGrid.h"
#include "gui/tables/GridPresentation.h"
#include "gui/tables/clsGridInfo.h"

#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QSqlRecord>
#include <QStatusBar>
#include <QVBoxLayout>

namespace Lumis {

namespace {

// The rows of a recordset, read from its current row to its end.
QList<QVariantList> readRows(Recordset &recordset, int columnCount)
{
    QList<QVariantList> rows;
    // Each row gets exactly columnCount values, read by position, as GridModel expects.
    for (; !recordset.isAtEnd(); recordset.moveNext()) {
        QVariantList row;
        row.reserve(columnCount);
        for (int column = 0; column < columnCount; ++column)
            row.append(recordset.query().value(column));
        rows.append(std::move(row));
    }
    return rows;
}

enum class KeyboardMenu { None, OfTheCell, OfTheColumns };

// The Menu key, which Qt turns into a context menu event from the keyboard, and Shift+F10, which
// Qt leaves a key: both ask for the pop-up of what has the focus, the current cell. With Ctrl
// they ask for the column menu, which the mouse opens on a header that never takes the focus.
KeyboardMenu keyboardMenuAsked(const QEvent &event)
{
    // Only keyboard-raised menu events are taken here; mouse requests arrive through
    // customContextMenuRequested instead.
    if (event.type() == QEvent::ContextMenu) {
        const auto &request = static_cast<const QContextMenuEvent &>(event);
        if (request.reason() == QContextMenuEvent::Keyboard)
            return request.modifiers() & Qt::ControlModifier ? KeyboardMenu::OfTheColumns
                                                             : KeyboardMenu::OfTheCell;
    } else if (event.type() == QEvent::KeyPress) {
        const auto &key = static_cast<const QKeyEvent &>(event);
        // Modifiers must match exactly, so Alt+Shift+F10 is left to the grid.
        if (key.key() == Qt::Key_F10 && key.modifiers() == Qt::ShiftModifier)
            return KeyboardMenu::OfTheCell;
        if (key.key() == Qt::Key_F10
            && key.modifiers() == (Qt::ControlModifier | Qt::ShiftModifier))
            return KeyboardMenu::OfTheColumns;
    }
    return KeyboardMenu::None;
}

} // namespace

QString rowCountText(qint64 rows)
{
    QLocale locale;
    // The number options are reset to their defaults, which turns digit grouping on whatever the
    // default locale's options were: 12345 gives "12,345 linhas" in an English locale.
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    return locale.toString(rows) + QStringLiteral(" linhas");
}

LookupTableWindow::LookupTableWindow(QWidget *owner, const QString &className, double clientWidth,
                                     double clientHeight)
    : QWidget(owner, FixedDialogFlags)
    , NamedWindow(this)
    , m_grid(new FlexGrid(this))
    , m_statusBar(new QStatusBar(this))
    , m_rowCountPanel(new QLabel(m_statusBar))
    , m_layout(new QVBoxLayout(this))
{
    setObjectName(className);
    // The window is deleted once closed, so closeEvent() is its last chance to hand over the
    // column settings.
    setAttribute(Qt::WA_DeleteOnClose);
    m_grid->setObjectName(QStringLiteral("VSFlexGrid1"));
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setSizeGripEnabled(false);
    m_rowCountPanel->setObjectName(QStringLiteral("Panel2"));
    m_rowCountPanel->setMinimumWidth(twipsToPixels(1400));
    m_rowCountPanel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The count stands clear of the window's edge.
    m_rowCountPanel->setIndent(m_rowCountPanel->fontMetrics().averageCharWidth());
    m_statusBar->addPermanentWidget(m_rowCountPanel);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(m_grid, 1);
    m_layout->addWidget(m_statusBar);
    setFixedSize(twipsToPixels(clientWidth), twipsToPixels(clientHeight));

    connect(m_grid, &FlexGrid::rowColChanged, this, &LookupTableWindow::onCurrentCellChanged);
    // This runs before topRow() changes, which the downward and upward band painting relies on to
    // find the old top row.
    connect(m_grid, &FlexGrid::beforeScroll, this, [this](int oldTopRow, int newTopRow) {
        if (oldTopRow != newTopRow)
            modGeneral::FormataGrid(m_grid, newTopRow, 3);
    });
    // Right-clicks then emit a signal instead of a context menu event. Keyboard requests are
    // caught by the event filter installed below.
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this,
            &LookupTableWindow::onCellMenuRequested);
    m_grid->installEventFilter(this);
    QHeaderView *header = m_grid->horizontalHeader();
    header->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(header, &QWidget::customContextMenuRequested, this,
            &LookupTableWindow::onHeaderMenuRequested);
    connect(header, &QHeaderView::sectionDoubleClicked, this,
            &LookupTableWindow::onHeaderDoubleClicked);
}

void LookupTableWindow::centreOnOwner()
{
    if (QWidget *owner = parentWidget())
        move(owner->frameGeometry().center() - rect().center());
}

void LookupTableWindow::setCaption(const QString &title, const QString &lists)
{
    setWindowTitle(title);
    m_grid->setAccessibleName(lists);
}

void LookupTableWindow::fill(const QString &sql, const QVariantList &boundValues,
                             std::span<const GridColumnDesign> columns)
{
    ScreenPointer::setHourglass();
    // The previous highlighted row belongs to the rows being replaced, so it is forgotten.
    mLinhaAnterior = 0;
    std::unique_ptr<Recordset> recordset = modGeneral::AbreRecordset(sql, boundValues);
    // With redraw off, onCurrentCellChanged() ignores the current-cell moves made while loading.
    m_grid->setRedraw(false);
    // Without a recordset, the designs still give the columns, so the captions show over an empty
    // grid.
    const int columnCount = recordset ? recordset->query().record().count() : int(columns.size());
    m_grid->fill(columnCount,
                 recordset ? readRows(*recordset, columnCount) : QList<QVariantList>());
    // Designs beyond the result's columns are ignored; columns without a design keep their
    // defaults.
    for (int column = 0; column < int(columns.size()) && column < columnCount; ++column) {
        const GridColumnDesign &design = columns[std::size_t(column)];
        modGeneral::AlinhaColunasGrid(m_grid, column, QString::fromUtf16(design.caption),
                                      QString::fromUtf16(design.alignmentCode), design.width,
                                      design.value, QString::fromUtf16(design.numberFormat));
    }
    // No value is cut at load; a width the user saved is applied over this below.
    m_grid->fitColumnsToValues();
    modGeneral::FormataGrid(m_grid, m_grid->fixedRows(), 3);
    delete m_gridInfo;
    m_gridInfo = new clsGridInfo(this);
    m_gridInfo->setFormName(Nome());
    m_gridInfo->setHFlexGrid(m_grid);
    m_gridInfo->InitCols(m_grid, m_grid->fixedRows());
    m_grid->setRedraw(true);
    // Calling onCurrentCellChanged() after setRow() is harmless if the grid already signalled,
    // because DestacaLinhaGrid returns on an already highlighted row.
    if (m_grid->rows() > m_grid->fixedRows()) {
        m_grid->setRow(m_grid->fixedRows());
        onCurrentCellChanged();
    }
    recordset.reset();
    // The count leaves out the fixed row.
    m_rowCountPanel->setText(rowCountText(m_grid->rows() - m_grid->fixedRows()));
    ScreenPointer::setDefault();
}

void LookupTableWindow::Copia()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(m_grid->textMatrix(m_grid->row(), m_grid->col()));
}

void LookupTableWindow::Classifica(bool pAsc)
{
    // After the sort, the first data row is current and carries no highlight, so it is highlighted
    // here.
    modGeneral::ClassificaGrid(m_grid, pAsc, true);
    onCurrentCellChanged();
}

void LookupTableWindow::ExibirLocalizar()
{
    frmMDI::instance()->ExibeLocalizar(Nome(), false);
}

FlexGrid *LookupTableWindow::gridToSearch(bool) const
{
    // The flag is ignored: this window has one grid.
    return m_grid;
}

void LookupTableWindow::Localizar(int pRow)
{
    // Setting the row before the top row makes the found row both current and first in view.
    m_grid->setRow(pRow);
    m_grid->setTopRow(pRow);
    onCurrentCellChanged();
}

void LookupTableWindow::onCurrentCellChanged()
{
    // Skipped while the grid is loading or sorting with redraw off. mProcessando keeps a nested
    // call from running while a highlight is being changed.
    if (!m_grid->redraw() || mProcessando)
        return;
    mProcessando = true;
    modGeneral::DestacaLinhaGrid(m_grid, mLinhaAnterior);
    mProcessando = false;
}

void LookupTableWindow::onCellMenuRequested(const QPoint &position)
{
    const QModelIndex cell = m_grid->indexAt(position);
    // A click outside every cell opens no menu.
    if (!cell.isValid())
        return;
    // The pop-up's commands act on the cell under the pointer, made current here.
    m_grid->setCurrentIndex(cell);
    frmMDI::instance()->ExibePopupTab(Nome(), QCursor::pos());
}

void LookupTableWindow::openCellMenuAtCurrentCell()
{
    const QModelIndex cell = m_grid->currentIndex();
    if (!cell.isValid())
        return;
    m_grid->scrollTo(cell);
    // visualRect() is in viewport coordinates, so the point is mapped through the viewport; the
    // menu opens one pixel below the cell's bottom-left corner.
    const QPoint underTheCell = m_grid->visualRect(cell).bottomLeft() + QPoint(0, 1);
    frmMDI::instance()->ExibePopupTab(Nome(), m_grid->viewport()->mapToGlobal(underTheCell));
}

void LookupTableWindow::openColumnMenuAtCurrentColumn()
{
    // Before the first fill there is no clsGridInfo and so no column menu.
    if (!m_gridInfo)
        return;
    if (m_grid->currentIndex().isValid())
        m_grid->scrollTo(m_grid->currentIndex());
    const QHeaderView *header = m_grid->horizontalHeader();
    const QPoint underTheHeader(header->sectionViewportPosition(m_grid->col()), header->height());
    m_gridInfo->ShowPopupMenu(header->viewport()->mapToGlobal(underTheHeader));
}

void LookupTableWindow::onHeaderMenuRequested(const QPoint &position)
{
    // A negative logical index means the click was past the last column.
    if (m_grid->horizontalHeader()->logicalIndexAt(position) >= 0 && m_gridInfo)
        m_gridInfo->ShowPopupMenu(QCursor::pos());
}

void LookupTableWindow::onHeaderDoubleClicked(int column)
{
    m_grid->setCol(column);
    // A first double-click on a column sorts it ascending and a second one descending. Another
    // column starts ascending again.
    if (column == mColOrdenada) {
        mOrdemAsc = !mOrdemAsc;
    } else {
        mOrdemAsc = true;
        mColOrdenada = column;
    }
    Classifica(mOrdemAsc);
}

void LookupTableWindow::onActivated()
{
    Habilita();
    modGeneral::OcultaLocalizar(Nome());
    modGeneral::gsTabelaAtiva = Nome();
}

bool LookupTableWindow::event(QEvent *event)
{
    // Runs on every activation, before the base class handles the event.
    if (event->type() == QEvent::WindowActivate)
        onActivated();
    return QWidget::event(event);
}

void LookupTableWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

bool LookupTableWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A handled menu request returns true, so the grid never sees the Shift+F10 key or the menu
    // event as well.
    if (watched == m_grid) {
        switch (keyboardMenuAsked(*event)) {
        case KeyboardMenu::OfTheCell:
            openCellMenuAtCurrentCell();
            return true;
        case KeyboardMenu::OfTheColumns:
            openColumnMenuAtCurrentColumn();
            return true;
        case KeyboardMenu::None:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LookupTableWindow::closeEvent(QCloseEvent *event)
{
    // Without clsGridInfo, as before the first fill, nothing is handed over. The base class then
    // accepts the close.
    if (m_gridInfo)
        m_gridInfo->SaveSettinsCols(m_grid);
    if (modGeneral::FormVisivel(QStringLiteral("frmLocalizar")))
        modGeneral::RetornaForm(QStringLiteral("frmLocalizar"))->hide();
    QWidget::closeEvent(event);
}

} // namespace Lumis
