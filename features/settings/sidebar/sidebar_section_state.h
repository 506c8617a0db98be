#pragma once

#include "app/pages/page_state.h"
#include "ui/theme/zv_tr.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SidebarEditorController;
class SidebarTreeController;

/**
 * The sidebar section of the shop settings: builds the editor on the shell's sidebar tree when it is given,
 * starts its load, shows the editor's refusals as toasts, and runs the section's dialogs (colour, icon, new
 * section) and confirmations (delete a custom section, reset all). Leaving the section detaches the editor.
 */
class SidebarSectionState : public PageState {
    Q_OBJECT
    QML_ELEMENT
    /** The shell's SidebarTreeController (`ShellController.tree`); the first one given is kept. */
    Q_PROPERTY(QObject* tree READ treeObject WRITE setTreeObject NOTIFY changed)
    Q_PROPERTY(SidebarEditorController* controller READ controller NOTIFY changed)

public:
    explicit SidebarSectionState(QObject* parent = nullptr);
    ~SidebarSectionState() override;

    [[nodiscard]] QObject* treeObject() const;
    void setTreeObject(QObject* tree);
    void setTree(SidebarTreeController* tree);
    [[nodiscard]] SidebarEditorController* controller() const { return m_controller; }

    Q_INVOKABLE void editColor(const QString& slug);
    QCoro::Task<> editColorNow(QString slug);
    Q_INVOKABLE void editIcon(const QString& slug);
    QCoro::Task<> editIconNow(QString slug);
    Q_INVOKABLE void newSection();
    QCoro::Task<> newSectionNow();
    Q_INVOKABLE void deleteSection(const QString& key);
    QCoro::Task<> deleteSectionNow(QString key);
    Q_INVOKABLE void reset();
    QCoro::Task<> resetNow();

Q_SIGNALS:
    void changed();

private:
    QPointer<SidebarTreeController> m_tree;
    SidebarEditorController* m_controller = nullptr;
};

/** What the sidebar section's dialogs and rows compute: colour texts, grid sizes, icon search, save bar texts. */
class SidebarPickers : public ZvTextTable {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /** Why saving is not offered, naming the web front end's host. */
    Q_PROPERTY(QString saveDisabledHint READ saveDisabledHint NOTIFY changed)
    /** The sixteen swatches of the colour dialog, in order. */
    Q_PROPERTY(QStringList swatches READ swatches CONSTANT)
    Q_PROPERTY(QString fallbackColor READ fallbackColor CONSTANT)

public:
    using ZvTextTable::ZvTextTable;

    /** "#abc", " 6366F1 ", "#aabbcc": the opaque colour of the six digits; anything else none. */
    [[nodiscard]] static std::optional<QColor> parseHex(const std::optional<QString>& text);
    /** parseHex for QML: a colour, or null. */
    Q_INVOKABLE [[nodiscard]] static QVariant hexColor(const QVariant& text);
    /** The colour dialog's first colour: the given one lower-cased when it reads, else the fallback. */
    Q_INVOKABLE [[nodiscard]] static QString initialColor(const QVariant& text);
    /** What a change of the hex field chooses: the trimmed text with a leading "#" when it reads; empty when not. */
    Q_INVOKABLE [[nodiscard]] static QString hexFieldChoice(const QString& text);
    /** The icon grid: 8 columns from 360 of width, else 6; the cells square, 8 apart. */
    Q_INVOKABLE [[nodiscard]] static int iconColumns(qreal width);
    Q_INVOKABLE [[nodiscard]] static int iconCell(qreal width);
    /** A swatch's side: the whole part of (width - 56) / 8, clamped to 24..36. */
    Q_INVOKABLE [[nodiscard]] static int swatchSide(qreal width);
    /** The catalogue's icons whose "fa-" name holds the trimmed, lower-cased query, in order: { name, glyph }. */
    Q_INVOKABLE [[nodiscard]] static QVariantList iconCandidates(const QString& query);
    /** The save bar's message for a count of pending edits. */
    Q_INVOKABLE [[nodiscard]] static QString pendingMessage(int count);
    [[nodiscard]] static QString saveDisabledHint();

    [[nodiscard]] static QStringList swatches();
    [[nodiscard]] static QString fallbackColor() { return QStringLiteral("#6366f1"); }
};
