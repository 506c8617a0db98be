#pragma once

#include "ui/components/data_table/zv_sort.h"
#include "ui/components/dates/zv_dates.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class ZvThemeController;

/**
 * What the component gallery's sample controls hold while the page is shown: the tab strips, the
 * toggles, the selects, the first table's selection, sort and pages, the settings navigation, the
 * shared period and the floating notice. Every change tells `changed`, and the page redraws from it.
 */
class ZvGalleryState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tabA READ tabA WRITE setTabA NOTIFY changed)
    Q_PROPERTY(int tabB READ tabB WRITE setTabB NOTIFY changed)
    Q_PROPERTY(int tabC READ tabC WRITE setTabC NOTIFY changed)
    Q_PROPERTY(int underlineTab READ underlineTab WRITE setUnderlineTab NOTIFY changed)
    Q_PROPERTY(bool checkbox READ checkbox WRITE setCheckbox NOTIFY changed)
    Q_PROPERTY(bool switchOn READ switchOn WRITE setSwitchOn NOTIFY changed)
    Q_PROPERTY(QString radio READ radio WRITE setRadio NOTIFY changed)
    Q_PROPERTY(int selectCard READ selectCard WRITE setSelectCard NOTIFY changed)
    Q_PROPERTY(QVariant country READ country WRITE setCountry NOTIFY changed)
    Q_PROPERTY(QVariant legalForm READ legalForm WRITE setLegalForm NOTIFY changed)
    Q_PROPERTY(int page READ page WRITE setPage NOTIFY changed)
    Q_PROPERTY(int perPage READ perPage NOTIFY changed)
    Q_PROPERTY(QStringList selected READ selected WRITE setSelected NOTIFY changed)
    Q_PROPERTY(ZvSort sort READ sort WRITE setSort NOTIFY changed)
    Q_PROPERTY(QString settingsKey READ settingsKey WRITE setSettingsKey NOTIFY changed)
    Q_PROPERTY(ZvDateRange range READ range WRITE setRange NOTIFY changed)
    Q_PROPERTY(bool showNotice READ showNotice NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows CONSTANT)
    Q_PROPERTY(bool darkMode READ darkMode NOTIFY darkModeChanged)

public:
    /** Follows the theme controller the application's theme is attached to (none: the switch stays off). */
    explicit ZvGalleryState(QObject* parent = nullptr);

    [[nodiscard]] int tabA() const { return m_tabA; }
    void setTabA(int index);
    [[nodiscard]] int tabB() const { return m_tabB; }
    void setTabB(int index);
    [[nodiscard]] int tabC() const { return m_tabC; }
    void setTabC(int index);
    [[nodiscard]] int underlineTab() const { return m_underlineTab; }
    void setUnderlineTab(int index);
    [[nodiscard]] bool checkbox() const { return m_checkbox; }
    void setCheckbox(bool value);
    [[nodiscard]] bool switchOn() const { return m_switchOn; }
    void setSwitchOn(bool value);
    [[nodiscard]] QString radio() const { return m_radio; }
    void setRadio(const QString& value);
    [[nodiscard]] int selectCard() const { return m_selectCard; }
    void setSelectCard(int index);
    /** A country code, or null. */
    [[nodiscard]] QVariant country() const { return m_country; }
    void setCountry(const QVariant& code);
    /** A legal-form key, or null once cleared. */
    [[nodiscard]] QVariant legalForm() const { return m_legalForm; }
    void setLegalForm(const QVariant& key);
    [[nodiscard]] int page() const { return m_page; }
    void setPage(int page);
    [[nodiscard]] int perPage() const { return m_perPage; }
    [[nodiscard]] QStringList selected() const { return m_selected; }
    void setSelected(const QStringList& keys);
    [[nodiscard]] ZvSort sort() const { return m_sort; }
    void setSort(const ZvSort& sort);
    [[nodiscard]] QString settingsKey() const { return m_settingsKey; }
    void setSettingsKey(const QString& key);
    /** The period the date controls share; not valid for all dates. */
    [[nodiscard]] ZvDateRange range() const { return m_range; }
    void setRange(const ZvDateRange& range);
    [[nodiscard]] bool showNotice() const { return m_showNotice; }
    /** The six sample invoices of the first table (number, customer, issued, due, total, net, status). */
    [[nodiscard]] QVariantList rows() const { return m_rows; }
    /** True exactly when the theme mode is dark (not in system mode, whatever the platform shows). */
    [[nodiscard]] bool darkMode() const;

    /** A new number of rows per page, which goes back to the first page. */
    Q_INVOKABLE void changePerPage(int perPage);
    /** Hides the floating notice until the page is opened anew. */
    Q_INVOKABLE void dismissNotice();
    /** Dark becomes light, light or system becomes dark. */
    Q_INVOKABLE void toggleDarkMode();
    /** Asks the danger confirmation and, while the page is still there, toasts the answer. */
    Q_INVOKABLE void confirmDanger();

    /** Two decimals after a comma, a plain space between groups of three digits, then " €": 1306.8 gives "1 306,80 €". */
    Q_INVOKABLE static QString money(double amount);
    /** Rounded to the unit (halves away from zero), groups of three digits, then " €": 4924.7 gives "4 925 €". */
    Q_INVOKABLE static QString moneyInt(double amount);

Q_SIGNALS:
    void changed();
    void darkModeChanged();

private:
    template <class T> void store(T& field, const T& value);

    int m_tabA = 0;
    int m_tabB = 0;
    int m_tabC = 0;
    int m_underlineTab = 0;
    bool m_checkbox = true;
    bool m_switchOn = true;
    QString m_radio = QStringLiteral("a");
    int m_selectCard = 0;
    QVariant m_country = QStringLiteral("be");
    QVariant m_legalForm;
    int m_page = 1;
    int m_perPage = 25;
    QStringList m_selected;
    ZvSort m_sort;
    QString m_settingsKey = QStringLiteral("general");
    ZvDateRange m_range;
    bool m_showNotice = true;
    QVariantList m_rows;
    QPointer<ZvThemeController> m_theme;
};
