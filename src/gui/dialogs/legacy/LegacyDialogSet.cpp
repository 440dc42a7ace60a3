/*
 * Keeps the record dialogs of one legacy version, found by the record key that ends each design's
 * form name, and shows the document's caret record in them. Instances come from a RecordDialogSet
 * whose factory is create, which pairs each design with the version's field table for the same key
 * and then applies any Tab chain listed for that key. navigate turns a key into a design and a
 * target for navigateLegacyRecord. registerNavigator stores a lambda holding this, so the set must
 * outlive that registration.
 */
#include "gui/dialogs/legacy/LegacyDialogSet.h"

#include "core/versions/LayoutVersions.h"
#include "gui/navigation/LegacyNavigation.h"
#include "gui/dialogs/legacy/LegacyRecordDialog.h"
#include "gui/navigation/Navigators.h"

#include <algorithm>

namespace Lumis {

namespace {

/// Sets the Tab chain of \a dialog to the controls named by \a chain, in that order.
void setTabChain(const RecordDialog &dialog, std::span<const QStringView> chain)
{
    // The first control only starts the chain and each later one is linked after the one before
    // it, so {a, b, c} gives a then b, then b then c; an empty chain changes nothing.
    QWidget *previous = nullptr;
    for (QStringView name : chain) {
        QWidget *next = dialog.control(name);
        // Each name must be a control of the dialog; Q_ASSERT checks this in debug builds only.
        Q_ASSERT(next);
        if (previous)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

} // namespace

QStringView legacyDialogKey(const RecordDialogDesign &design)
{
    // For "frm3199_Tr60M", indexOf gives 7 and adding 3 skips "_Tr", so the slice starts at 10 and
    // yields "60M". The view shares formName's storage.
    return design.formName.sliced(design.formName.indexOf(u"_Tr") + 3);
}

// m_version is declared before m_instances, so it is already set whenever the factory calls
// create.
LegacyDialogSet::LegacyDialogSet(const LegacyVersionDialogs &version)
    : m_version(version)
    , m_instances(version.designs,
                  [this](const RecordDialogDesign &design) { return create(design); })
{ }

const RecordDialogDesign *LegacyDialogSet::designOf(QStringView recordKey) const
{
    // Keys are compared whole, so "60" does not match "60M"; the first design whose key matches
    // wins.
    const auto design = std::find_if(
            m_version.designs.begin(), m_version.designs.end(),
            [recordKey](const RecordDialogDesign &d) { return legacyDialogKey(d) == recordKey; });
    return design == m_version.designs.end() ? nullptr : &*design;
}

LegacyRecordDialog *LegacyDialogSet::dialog(QStringView recordKey)
{
    const RecordDialogDesign *design = designOf(recordKey);
    if (!design)
        return nullptr;
    // The instance set is keyed by the full form name. The cast holds because its only factory,
    // create, builds a LegacyRecordDialog.
    return static_cast<LegacyRecordDialog *>(m_instances.dialog(design->formName.toString()));
}

LegacyRecordDialog *LegacyDialogSet::create(const RecordDialogDesign &design) const
{
    const QStringView recordKey = legacyDialogKey(design);
    const LegacyRecordFields *fields = legacyDialogRecord(
            layoutVersionOf(m_version.version).legacy->dialogRecords(), recordKey);
    // Every design's key must have a field table in the version's legacy layout.
    Q_ASSERT(fields);
    auto *created = new LegacyRecordDialog(design, *fields);
    // Every chain with this key is applied, in table order.
    for (const LegacyTabChain &chain : m_version.tabChains) {
        if (chain.key == recordKey)
            setTabChain(*created, chain.controls);
    }
    return created;
}

void LegacyDialogSet::navigate(DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                               bool &movedLeft)
{
    const RecordDialogDesign *design = designOf(tipo);
    if (!design) {
        DocumentNavigators::showInvalidRecord(box, line, coluna, tipo, movedLeft);
        return;
    }
    // The header and the informant's address keep what their dialog shows while it stays
    // current.
    const bool cabecalho = tipo == u"10" || tipo == u"11";
    const LegacyNavigationTarget target{dialog(tipo), design->firstBox, cabecalho, tipo == u"10"};
    navigateLegacyRecord(target, layoutVersionOf(m_version.version).module, box, line, coluna,
                         movedLeft);
}

void LegacyDialogSet::registerNavigator()
{
    // The key is the version's name from its row of the version table.
    DocumentNavigators::setNavigator(
            layoutVersionOf(m_version.version).name.toString(),
            [this](DocumentView &box, qint32 line, qint16 coluna, const QString &tipo,
                   bool &movedLeft) { navigate(box, line, coluna, tipo, movedLeft); });
}

} // namespace Lumis
