#pragma once

#include "app/pages/page_state.h"
#include "app/sidebar/sidebar_customization.h"
#include "app/sidebar/sidebar_tree.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <qcorotask.h>

#include <memory>
#include <optional>

/**
 * The sidebar editor's model: the customisation as loaded (`saved`) and the one being edited (`working`).
 * Every edit builds a new working customisation, shows it in the shell's sidebar through the tree's preview and
 * counts one pending change. Nothing is ever sent: the mobile API cannot store a customisation, so the edits
 * last until the editor goes away. Once detached the controller notifies nobody and leaves the tree's preview
 * alone (the detach itself clears the preview it showed).
 */
class SidebarEditorController : public PageState {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("built by the sidebar section's state")
    Q_PROPERTY(int pendingChanges READ pendingChanges NOTIFY changed)
    Q_PROPERTY(QVariantList sections READ sectionList NOTIFY changed)
    Q_PROPERTY(bool detached READ detached NOTIFY changed)

public:
    explicit SidebarEditorController(SidebarTreeController* tree, QObject* parent = nullptr);
    ~SidebarEditorController() override;

    [[nodiscard]] SidebarTreeController* tree() const { return m_tree; }
    [[nodiscard]] const SidebarCustomization& saved() const { return m_saved; }
    [[nodiscard]] const SidebarCustomization& working() const { return m_working; }
    [[nodiscard]] int pendingChanges() const { return m_pending; }
    [[nodiscard]] int nextSectionId() const { return m_nextSectionId; }
    [[nodiscard]] bool detached() const { return m_detached; }

    /** The editor's sections for `working`, built at each call; default labels translated. */
    [[nodiscard]] QList<SidebarEditorSection> sections() const;
    [[nodiscard]] QVariantList sectionList() const;
    /** The shown section of the given key, and the shown item of the given slug. */
    [[nodiscard]] std::optional<SidebarEditorSection> sectionOf(const QString& key) const;
    [[nodiscard]] std::optional<SidebarEditorItem> itemOf(const QString& slug) const;

    /** Waits for the tree's definition, then takes its stored customisation as `saved` and `working`. */
    QCoro::Task<> load();
    Q_INVOKABLE void startLoad();

    // The edits; each one that applies counts one pending change.
    void setColor(const SidebarEditorItem& item, const std::optional<QString>& color);
    void previewColor(const SidebarEditorItem& item, const QString& color);
    Q_INVOKABLE void cancelColorPreview();
    void setIcon(const SidebarEditorItem& item, const QString& icon);
    void deleteSection(const SidebarEditorSection& section);
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE void createSection(const QString& name);
    void reorder(const SidebarEditorSection& section, const QList<SidebarEditorItem>& items);
    void move(const SidebarEditorSection& section, const SidebarEditorItem& item, int step);
    void moveToSection(const SidebarEditorItem& item, const SidebarEditorSection& from, const SidebarEditorSection& to);
    void toggleSection(const SidebarEditorSection& section);
    void toggleHidden(const SidebarEditorItem& item);
    void setLabel(const SidebarEditorItem& item, const QString& text);
    Q_INVOKABLE void discard();
    /** Stops notifying; in the next turn of the event loop clears the tree's preview when it is still this editor's. */
    void detach();

    /** The customisation with each given item's order and section key as placed in the section. */
    [[nodiscard]] static SidebarCustomization reordered(
        const SidebarCustomization& base, const SidebarEditorSection& section, const QList<SidebarEditorItem>& items);
    /** The order after a drag from index `from` to the insertion index `to`; none when nothing moves. */
    [[nodiscard]] static std::optional<QList<SidebarEditorItem>> dropped(const QList<SidebarEditorItem>& items, int from, int to);

    // The section's face: sections by key, items by slug, as they are shown. An unknown key or slug does nothing.
    Q_INVOKABLE void moveBy(const QString& sectionKey, const QString& slug, int step);
    Q_INVOKABLE void drop(const QString& sectionKey, int from, int to);
    Q_INVOKABLE void moveTo(const QString& slug, const QString& fromKey, const QString& toKey);
    Q_INVOKABLE void toggleSectionOf(const QString& sectionKey);
    Q_INVOKABLE void toggleHiddenOf(const QString& slug);
    Q_INVOKABLE void setLabelOf(const QString& slug, const QString& text);
    /** A colour text, or null/undefined/empty for the default colour. */
    Q_INVOKABLE void setColorOf(const QString& slug, const QVariant& color);
    Q_INVOKABLE void previewColorOf(const QString& slug, const QString& color);
    Q_INVOKABLE void setIconOf(const QString& slug, const QString& icon);
    Q_INVOKABLE void deleteSectionOf(const QString& sectionKey);
    /** The sections an item of the given section may be moved to: all others; the top list only without default section. */
    Q_INVOKABLE [[nodiscard]] QVariantList targetsOf(const QString& sectionKey, const QString& slug) const;

Q_SIGNALS:
    void changed();
    /** A refused edit: the message (French source, translated) and a ZvToasts type. */
    void refused(const QString& message, int type);

private:
    void apply(const SidebarCustomization& customization);
    void notify();
    void show(std::shared_ptr<const SidebarCustomization> preview);
    [[nodiscard]] SidebarCustomization withColor(const SidebarEditorItem& item, const std::optional<QString>& color) const;

    QPointer<SidebarTreeController> m_tree;
    SidebarCustomization m_saved;
    SidebarCustomization m_working;
    int m_pending = 0;
    int m_nextSectionId = -1;
    bool m_detached = false;
    // The last preview this editor gave the tree; the detach clears only that one.
    std::shared_ptr<const SidebarCustomization> m_shown;
};
