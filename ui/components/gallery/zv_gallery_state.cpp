/*
 * Holds the gallery page's sample values and formats its amounts. Nearly all setters go through
 * store(), which emits the shared changed() signal only when a value really differs. Dark mode is
 * the exception: it is read from the theme controller and has its own signal. The danger question
 * runs as a coroutine that can outlast the page, so it holds the state by a guarded pointer.
 */
#include "zv_gallery_state.h"

#include "ui/components/overlays/zv_overlays.h"
#include "ui/components/overlays/zv_toasts.h"
#include "ui/theme/zv_theme.h"
#include "ui/theme/zv_theme_controller.h"

#include <QVariantMap>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

QVariantMap sampleRow(
    const QString& number, const QString& customer, const QString& issued, const QString& due, const QString& total, const QString& net, const QString& status)
{
    return { { u"number"_s, number }, { u"customer"_s, customer }, { u"issued"_s, issued }, { u"due"_s, due }, { u"total"_s, total }, { u"net"_s, net },
        { u"status"_s, status } };
}

// Digits of a whole number with a plain space before every full group of three.
QString grouped(const QString& digits)
{
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // Counts the digits still to come: in "1306" the 3 has three left, itself included, so a
        // space goes before it. The test on i keeps "306" from starting with one.
        if (i > 0 && (n - i) % 3 == 0)
            out += u' ';
        out += digits.at(i);
    }
    return out;
}

// The pointer is taken by value so that its copy lives in the coroutine's frame; it turns null if
// the state is destroyed during the wait.
QCoro::Task<> askDanger(QPointer<ZvGalleryState> state)
{
    ZvConfirmOptions options;
    options.title = u"Supprimer ce client ?"_s;
    options.message = u"Cette action est irréversible. Les documents liés seront conservés."_s;
    options.danger = true;
    options.confirmLabel = u"Supprimer"_s;
    const std::optional<bool> answer = co_await showZvConfirm(options);
    // The page may have gone while the question was open: its answer is then dropped.
    if (!state)
        co_return;
    // No answer at all counts as a refusal.
    if (answer.value_or(false))
        ZvToasts::instance()->show(u"Supprimé"_s, ZvToasts::Success);
    else
        ZvToasts::instance()->show(u"Annulé"_s, ZvToasts::Light);
}

} // namespace

ZvGalleryState::ZvGalleryState(QObject* parent)
    : QObject(parent)
    , m_range(zvPresetRange(ZvDatePreset::Last30))
    , m_rows({
          sampleRow(u"F2026-0014"_s, u"Boulangerie Lemaire"_s, u"21-06-2026"_s, u"21-06-2026"_s, u"387.20 €"_s, u"320.00 € HT"_s, u"overdue"_s),
          sampleRow(u"F2026-0013"_s, u"Atelier Dupont"_s, u"21-06-2026"_s, u"06-07-2026"_s, u"181.50 €"_s, u"150.00 € HT"_s, u"paid"_s),
          sampleRow(u"F2026-0012"_s, u"Garage Peeters"_s, u"20-06-2026"_s, u"05-07-2026"_s, u"1,306.80 €"_s, u"1,080.00 € HT"_s, u"paid"_s),
          sampleRow(u"F2026-0011"_s, u"Café du Parc"_s, u"20-06-2026"_s, u"20-06-2026"_s, u"387.20 €"_s, u"320.00 € HT"_s, u"overdue"_s),
          sampleRow(u"F2026-0010"_s, u"Studio Verhaegen"_s, u"19-06-2026"_s, u"19-06-2026"_s, u"1,076.90 €"_s, u"890.00 € HT"_s, u"draft"_s),
          sampleRow(u"F2026-0009"_s, u"Fleurs Janssens"_s, u"18-06-2026"_s, u"18-07-2026"_s, u"242.00 €"_s, u"200.00 € HT"_s, u"sent"_s),
      })
    , m_theme(ZvTheme::instance()->controller())
{
    // The controller is looked up once, at construction. Without one, darkMode() stays false and
    // toggling does nothing.
    if (m_theme)
        connect(m_theme, &ZvThemeController::changed, this, &ZvGalleryState::darkModeChanged);
}

// The field is assigned before the signal, so handlers read the new value. Both arguments must
// have the same type for T to be deduced.
template <class T> void ZvGalleryState::store(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT changed();
}

void ZvGalleryState::setTabA(int index)
{
    store(m_tabA, index);
}
void ZvGalleryState::setTabB(int index)
{
    store(m_tabB, index);
}
void ZvGalleryState::setTabC(int index)
{
    store(m_tabC, index);
}
void ZvGalleryState::setUnderlineTab(int index)
{
    store(m_underlineTab, index);
}
void ZvGalleryState::setCheckbox(bool value)
{
    store(m_checkbox, value);
}
void ZvGalleryState::setSwitchOn(bool value)
{
    store(m_switchOn, value);
}
void ZvGalleryState::setRadio(const QString& value)
{
    store(m_radio, value);
}
void ZvGalleryState::setSelectCard(int index)
{
    store(m_selectCard, index);
}
void ZvGalleryState::setCountry(const QVariant& code)
{
    // Every null form is stored as the one invalid variant, so clearing an already cleared country
    // emits nothing.
    store(m_country, code.isNull() ? QVariant() : code);
}
void ZvGalleryState::setLegalForm(const QVariant& key)
{
    store(m_legalForm, key.isNull() ? QVariant() : key);
}
void ZvGalleryState::setPage(int page)
{
    // Pages count from 1, so 0 or -3 becomes 1. There is no upper bound here.
    store(m_page, std::max(1, page));
}
void ZvGalleryState::setSelected(const QStringList& keys)
{
    store(m_selected, keys);
}
void ZvGalleryState::setSort(const ZvSort& sort)
{
    store(m_sort, sort);
}
void ZvGalleryState::setSettingsKey(const QString& key)
{
    store(m_settingsKey, key);
}
void ZvGalleryState::setRange(const ZvDateRange& range)
{
    // Any invalid range is replaced by the default one, so leftover dates of an invalid period are
    // not kept.
    store(m_range, range.isValid() ? range : ZvDateRange {});
}

void ZvGalleryState::changePerPage(int perPage)
{
    // Choosing the current size again still counts when the page is not the first, since it
    // returns there.
    if (perPage <= 0 || (perPage == m_perPage && m_page == 1))
        return;
    // Both fields are set before a single signal; two calls to store() could show the page the new
    // size with the old page number.
    m_perPage = perPage;
    m_page = 1;
    Q_EMIT changed();
}

void ZvGalleryState::dismissNotice()
{
    store(m_showNotice, false);
}

bool ZvGalleryState::darkMode() const
{
    return m_theme && m_theme->mode() == ZvThemeController::Mode::dark;
}

void ZvGalleryState::toggleDarkMode()
{
    // Emits nothing itself: darkModeChanged comes only through the controller's changed signal.
    if (m_theme)
        m_theme->toggleFromUi();
}

void ZvGalleryState::confirmDanger()
{
    // The task starts at once and runs up to its first wait; dropping the returned object does not
    // cancel it.
    askDanger(QPointer<ZvGalleryState>(this));
}

QString ZvGalleryState::money(double amount)
{
    const bool negative = amount < 0;
    // Rounding to whole cents comes before the split, so a carry reaches the units: 0.999 gives
    // 100 cents, hence "1,00 €". For -1306.8 the 130680 cents split into 1306 and 80, and the sign
    // is put back in front.
    const auto cents = static_cast<long long>(std::llround(std::fabs(amount) * 100.0));
    const QString whole = grouped(QString::number(cents / 100));
    // Pads 5 cents to "05".
    const QString fraction = QString::number(cents % 100).rightJustified(2, u'0');
    return (negative ? u"-"_s : QString()) + whole + u',' + fraction + u" €"_s;
}

QString ZvGalleryState::moneyInt(double amount)
{
    // std::llround rounds halves away from zero.
    const long long units = std::llround(amount);
    const QString whole = grouped(QString::number(units < 0 ? -units : units));
    // The sign is that of the rounded number, so -0.4 gives "0 €" without a minus.
    return (units < 0 ? u"-"_s : QString()) + whole + u" €"_s;
}

#include "moc_zv_gallery_state.cpp"
