/*
 * Runs the dialogs that edit the sidebar's customisation and computes the colours, grid sizes and
 * texts they show. Setting the tree creates the one editor controller and starts its load; until
 * then the dialog entries do nothing. Each invokable entry starts a coroutine that waits for a
 * modal or a confirmation and then hands the answer to the controller by slug or section key. The
 * controller is a child of the state and may be gone when a dialog closes, so the coroutines hold
 * it in a QPointer and test it after the wait.
 */
#include "sidebar_section_state.h"

#include "app/shell/shell_links.h"
#include "app/sidebar/sidebar_tree.h"
#include "core/i18n.h"
#include "sidebar_editor_controller.h"
#include "ui/components/buttons/fa_icons.h"
#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"

#include <QRegularExpression>
#include <QUrl>

#include <cmath>

using namespace Qt::StringLiterals;

SidebarSectionState::SidebarSectionState(QObject* parent)
    : PageState(parent)
{
}

SidebarSectionState::~SidebarSectionState()
{
    // The controller is still alive here: as a child it is deleted later, by QObject's destructor.
    // It is null when no tree was ever set.
    if (m_controller)
        m_controller->detach();
}

QObject* SidebarSectionState::treeObject() const
{
    return m_tree;
}

void SidebarSectionState::setTreeObject(QObject* tree)
{
    // An object of another type casts to null, which setTree ignores.
    setTree(qobject_cast<SidebarTreeController*>(tree));
}

void SidebarSectionState::setTree(SidebarTreeController* tree)
{
    // A null tree leaves the way open for a later one; once a controller exists, further calls
    // change nothing, so QML never sees the controller replaced.
    if (!tree || m_controller)
        return;
    m_tree = tree;
    m_controller = new SidebarEditorController(tree, this);
    // Connected and announced before the load starts, so that no refusal is lost and bindings
    // already hold the controller.
    connect(m_controller, &SidebarEditorController::refused, this, [this](const QString& message, int type) { toast(message, type); });
    Q_EMIT changed();
    m_controller->startLoad();
}

void SidebarSectionState::editColor(const QString& slug)
{
    editColorNow(slug);
}

// The slug is taken by value because the coroutine outlives editColor's call; a reference could
// dangle while the dialog is open.
QCoro::Task<> SidebarSectionState::editColorNow(QString slug)
{
    if (!m_controller)
        co_return;
    const std::optional<SidebarEditorItem> item = m_controller->itemOf(slug);
    if (!item)
        co_return;
    // Shortcuts are refused like locked items, before any dialog opens.
    if (item->lockColor || item->shortcut) {
        toast(zvTr(u"Couleur verrouillée"_s), ZvToasts::Error);
        co_return;
    }
    QPointer<SidebarEditorController> editor(m_controller);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/SidebarColorPickerBody.qml"_s);
    options.title = u"Choisir une couleur"_s;
    options.size = ZvModalSize::Sm;
    options.properties
        = { { u"initial"_s, item->color ? QVariant(*item->color) : QVariant() }, { u"editor"_s, QVariant::fromValue(editor.data()) }, { u"slug"_s, slug } };
    const QVariant choice = co_await modal(options);
    // A detached or released editor leaves the sidebar alone.
    if (!editor)
        co_return;
    // An invalid answer means no choice was made, so the colour being tried out is withdrawn. A
    // valid answer without a "color" entry goes on as an invalid QVariant, which setColorOf takes
    // as the default colour.
    if (!choice.isValid()) {
        editor->cancelColorPreview();
        co_return;
    }
    editor->setColorOf(slug, choice.toMap().value(u"color"_s));
}

void SidebarSectionState::editIcon(const QString& slug)
{
    editIconNow(slug);
}

QCoro::Task<> SidebarSectionState::editIconNow(QString slug)
{
    if (!m_controller)
        co_return;
    const std::optional<SidebarEditorItem> item = m_controller->itemOf(slug);
    if (!item)
        co_return;
    if (item->lockIcon || item->shortcut) {
        toast(zvTr(u"Icône verrouillée"_s), ZvToasts::Error);
        co_return;
    }
    QPointer<SidebarEditorController> editor(m_controller);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/SidebarIconPickerBody.qml"_s);
    options.title = u"Choisir une icône"_s;
    options.size = ZvModalSize::Lg;
    const QVariant chosen = co_await modal(options);
    // Unlike the colour dialog, an empty choice changes nothing here: it does not bring back a
    // default icon.
    if (!editor || !chosen.isValid() || chosen.toString().isEmpty())
        co_return;
    editor->setIconOf(slug, chosen.toString());
}

void SidebarSectionState::newSection()
{
    newSectionNow();
}

QCoro::Task<> SidebarSectionState::newSectionNow()
{
    if (!m_controller)
        co_return;
    QPointer<SidebarEditorController> editor(m_controller);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/Settings/SidebarNewSectionBody.qml"_s);
    options.title = u"Nouvelle section"_s;
    options.size = ZvModalSize::Sm;
    const QVariant name = co_await modal(options);
    if (!editor || !name.isValid())
        co_return;
    const QString trimmed = name.toString().trimmed();
    // A name made only of spaces creates no section.
    if (!trimmed.isEmpty())
        editor->createSection(trimmed);
}

void SidebarSectionState::deleteSection(const QString& key)
{
    deleteSectionNow(key);
}

QCoro::Task<> SidebarSectionState::deleteSectionNow(QString key)
{
    if (!m_controller)
        co_return;
    QPointer<SidebarEditorController> editor(m_controller);
    ZvConfirmOptions options;
    options.title = u"Supprimer la section"_s;
    options.message = u"Supprimer cette section custom ? Les items reviendront dans leur section par défaut."_s;
    options.confirmLabel = u"Supprimer"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    // The key is not looked up before the question; deleteSectionOf ignores one that is no longer
    // shown.
    if (confirmed && editor)
        editor->deleteSectionOf(key);
}

void SidebarSectionState::reset()
{
    resetNow();
}

QCoro::Task<> SidebarSectionState::resetNow()
{
    if (!m_controller)
        co_return;
    QPointer<SidebarEditorController> editor(m_controller);
    ZvConfirmOptions options;
    options.title = u"Réinitialiser"_s;
    options.message = u"Réinitialiser toutes tes personnalisations du sidebar ?"_s;
    options.confirmLabel = u"Réinitialiser"_s;
    options.cancelLabel = u"Annuler"_s;
    options.danger = true;
    const bool confirmed = co_await confirm(options);
    if (confirmed && editor)
        editor->resetAll();
}

std::optional<QColor> SidebarPickers::parseHex(const std::optional<QString>& text)
{
    if (!text)
        return std::nullopt;
    QString digits = text->trimmed();
    if (digits.startsWith(u'#'))
        digits.remove(0, 1);
    // The short form doubles each digit: "#abc" becomes "aabbcc". Only one "#" was removed, so
    // "##abc" still has four characters and fails the match below.
    if (digits.size() == 3)
        digits = QString(digits[0]) + digits[0] + digits[1] + digits[1] + digits[2] + digits[2];
    static const QRegularExpression six(u"^[0-9a-fA-F]{6}$"_s);
    if (!six.match(digits).hasMatch())
        return std::nullopt;
    return QColor(u"#"_s + digits);
}

QVariant SidebarPickers::hexColor(const QVariant& text)
{
    const std::optional<QColor> colour = parseHex(text.isNull() || !text.isValid() ? std::nullopt : std::optional<QString>(text.toString()));
    return colour ? QVariant(*colour) : QVariant();
}

QString SidebarPickers::initialColor(const QVariant& text)
{
    // The text is only checked, not rewritten: "#ABC" comes back as "#abc", not "#aabbcc".
    if (text.isNull() || !text.isValid() || !parseHex(text.toString()))
        return fallbackColor();
    return text.toString().toLower();
}

QString SidebarPickers::hexFieldChoice(const QString& text)
{
    // "6366F1" gives "#6366F1" with its case kept; "12" becomes "#12", which does not read, and
    // gives the empty string.
    QString choice = text.trimmed();
    if (!choice.startsWith(u'#'))
        choice.prepend(u'#');
    return parseHex(choice) ? choice : QString();
}

int SidebarPickers::iconColumns(qreal width)
{
    return width >= 360 ? 8 : 6;
}

int SidebarPickers::iconCell(qreal width)
{
    const int columns = iconColumns(width);
    // Eight columns have seven gaps: a width of 360 gives (360 - 56) / 8 = 38, while 359 has six
    // columns and gives 319 / 6, cut to 53. Widths under the gaps' total would go negative and
    // give 0.
    return std::max(0, int(std::floor((width - 8.0 * (columns - 1)) / columns)));
}

int SidebarPickers::swatchSide(qreal width)
{
    // A width of 300 gives 30.5, cut to 30. The lower bound holds up to 248 and the upper one from
    // 344.
    return int(std::floor(std::clamp((width - 56.0) / 8.0, 24.0, 36.0)));
}

QVariantList SidebarPickers::iconCandidates(const QString& query)
{
    const QString needle = query.trimmed().toLower();
    QVariantList out;
    for (const SidebarIcon& icon : SidebarIconCatalog::icons()) {
        // The search runs on the prefixed name, so "fa-" alone matches the whole catalogue. The
        // comparison is case-sensitive and only the query is lowered.
        if (needle.isEmpty() || QString(u"fa-"_s + icon.name).contains(needle))
            out.append(QVariant::fromValue(icon));
    }
    return out;
}

QString SidebarPickers::pendingMessage(int count)
{
    // Zero and negative counts share the "nothing pending" text.
    if (count <= 0)
        return zvTr(u"Aucune modification en attente."_s);
    if (count == 1)
        return zvTr(u"1 modification en aperçu, non enregistrée."_s);
    return zvTr(u"{n} modifications en aperçu, non enregistrées."_s, { { u"n"_s, count } });
}

QString SidebarPickers::saveDisabledHint()
{
    return zvTr(
        u"Enregistrement indisponible : l'API mobile ne permet pas encore d'enregistrer la personnalisation du sidebar. Utilisez {host} pour enregistrer vos changements."_s,
        { { u"host"_s, ShellLinks::webDomain() } });
}

QStringList SidebarPickers::swatches()
{
    return { u"#6366f1"_s, u"#3b82f6"_s, u"#06b6d4"_s, u"#10b981"_s, u"#22c55e"_s, u"#84cc16"_s, u"#eab308"_s, u"#f97316"_s, u"#ef4444"_s, u"#ec4899"_s,
        u"#a855f7"_s, u"#8b5cf6"_s, u"#64748b"_s, u"#475569"_s, u"#1e293b"_s, u"#000000"_s };
}

#include "moc_sidebar_section_state.cpp"
