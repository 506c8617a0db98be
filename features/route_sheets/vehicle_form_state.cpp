/*
 * Backs the vehicle form, from opening the modal to sending the save. Typed fields are kept as
 * text beside the draft and are written into it when saving, whereas the pickers and switches
 * change the draft at once. Choosing a brand loads its models, and the model is then either picked
 * from that list or typed freely. The modal function creates the form state, waits for the modal's
 * result and releases the state afterwards.
 */
#include "vehicle_form_state.h"

#include "app/pages/page_context.h"
#include "core/i18n.h"
#include "ui/components/buttons/zv_glyph.h"
#include "ui/components/overlays/zv_overlays.h"

#include <QPointer>
#include <QUrl>

using namespace Qt::StringLiterals;

namespace {

// Keeps at most `most` ASCII digits: "20a245" with 4 gives "2024". isDigit also accepts digits of
// other scripts, hence the limit at 128.
QString vehicleFormDigits(const QString& text, int most)
{
    QString out;
    for (const QChar c : text) {
        if (c.isDigit() && c.unicode() < 128 && out.size() < most)
            out += c;
    }
    return out;
}

// Empty text is not a number and gives none, so clearing the field clears the value in the draft.
std::optional<qint64> vehicleFormNumber(const QString& text)
{
    bool ok = false;
    const qint64 value = text.trimmed().toLongLong(&ok, 10);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

QVariantList vehicleFormItems(const QList<std::pair<QString, QString>>& table)
{
    QVariantList out;
    for (const auto& [code, label] : table)
        out.append(QVariantMap { { u"value"_s, code }, { u"label"_s, label } });
    return out;
}

} // namespace

VehicleFormState::VehicleFormState(
    PageContext* context, RouteSheetsService service, QList<VehicleBrand> brands, VehicleDraft draft, std::optional<qint64> editedId, QObject* parent)
    : RouteFormState(parent)
    , m_service(service)
    , m_brands(std::move(brands))
    , m_draft(std::move(draft))
    , m_editedId(editedId)
    , m_modelText(m_draft.modelName)
    , m_plate(m_draft.plate)
    , m_year(m_draft.year ? QString::number(*m_draft.year) : QString())
    , m_color(m_draft.color)
    , m_co2(m_draft.co2 ? QString::number(*m_draft.co2) : QString())
{
    setContext(context);
}

// The pointer leads into m_brands; it is null when no brand is chosen or the chosen id is not in
// the list.
const VehicleBrand* VehicleFormState::brand() const
{
    for (const VehicleBrand& candidate : m_brands) {
        if (m_draft.brandId && candidate.id == *m_draft.brandId)
            return &candidate;
    }
    return nullptr;
}

QVariantList VehicleFormState::brandItems() const
{
    QVariantList out;
    for (const VehicleBrand& item : m_brands)
        // The second line is the country, and the search matches the name or the country.
        out.append(QVariantMap { { u"value"_s, item.id }, { u"label"_s, item.name }, { u"subtitle"_s, item.country.value_or(QString()) },
            { u"searchText"_s, QString(item.name + u' ' + item.country.value_or(QString())) }, { u"logoUrl"_s, item.logoUrl.value_or(QString()) } });
    return out;
}

QVariantList VehicleFormState::modelItems() const
{
    QVariantList out;
    for (const VehicleModel& model : m_models)
        out.append(QVariantMap { { u"value"_s, model.name }, { u"label"_s, model.name } });
    // Added even when the list is empty, so a model can be typed whatever the brand offers.
    out.append(QVariantMap { { u"value"_s, QString(otherModel) }, { u"label"_s, zvTr(u"Autre modèle…"_s) } });
    return out;
}

bool VehicleFormState::freeModel() const
{
    // Typing is offered when the user asked for it, or when a brand is chosen and its load ended
    // without models, a failed load included.
    return m_modelChoice == otherModel || (m_draft.brandId && !m_modelsLoading && m_models.isEmpty());
}

QString VehicleFormState::modelPlaceholder() const
{
    if (m_modelsLoading)
        return zvTr(u"Chargement des modèles..."_s);
    if (!m_draft.brandId)
        return zvTr(u"Choisissez d'abord la marque"_s);
    return zvTr(u"Sélectionner le modèle"_s);
}

QVariantList VehicleFormState::typeItems() const
{
    return vehicleFormItems(vehicleTypeLabels());
}

QVariantList VehicleFormState::fuelItems() const
{
    return vehicleFormItems(vehicleFuelLabels());
}

void VehicleFormState::contextReady()
{
    // A draft that already has a brand, as when editing, needs its models at once; the initial
    // flag keeps the saved model name.
    if (m_draft.brandId)
        (void)loadModels(*m_draft.brandId, true);
}

void VehicleFormState::setBrand(const QVariant& id)
{
    bool ok = false;
    const qint64 value = id.toLongLong(&ok);
    // A cleared or non-numeric selection is ignored, so the former brand and its models stay.
    if (!ok || !id.isValid() || id.isNull())
        return;
    m_draft.brandId = value;
    clearSaveError();
    Q_EMIT changed();
    (void)loadModels(value, false);
}

QCoro::Task<> VehicleFormState::loadModels(qint64 brandId, bool initial)
{
    const VehicleBrand* chosen = brand();
    // Models that came with the brand are used directly; the request below is made when there are
    // none.
    m_models = chosen ? chosen->models : QList<VehicleModel>();
    m_modelsLoading = m_models.isEmpty();
    // The user changed the brand, so the model of the former one no longer applies. On the first
    // load it must survive, as it is matched against the list below.
    if (!initial) {
        m_modelChoice.clear();
        m_modelText.clear();
        m_draft.modelName.clear();
    }
    Q_EMIT changed();
    if (m_models.isEmpty()) {
        // Taken before the wait and tested after it, before any member is touched: the form may
        // have been closed meanwhile.
        const Guard self = guard();
        try {
            QList<VehicleModel> answer = co_await m_service.models(brandId);
            if (!self)
                co_return;
            if (m_draft.brandId != brandId) {
                // The user picked another brand meanwhile: this answer is not for it.
                m_modelsLoading = false;
                Q_EMIT changed();
                Q_EMIT modelsDone();
                co_return;
            }
            m_models = std::move(answer);
            m_modelsLoading = false;
        } catch (...) {
            if (!self)
                co_return;
            // No message is shown: the list stays empty, which switches the form to a typed model.
            m_modelsLoading = false;
        }
    }
    // A saved name found in the list is selected there. Otherwise the choice becomes the "other"
    // entry, and m_modelText still holds the name from the constructor, so it stays visible and is
    // saved again.
    if (initial && !m_draft.modelName.isEmpty()) {
        const bool known = std::any_of(m_models.cbegin(), m_models.cend(), [&](const VehicleModel& m) { return m.name == m_draft.modelName; });
        m_modelChoice = known ? m_draft.modelName : QString(otherModel);
    }
    Q_EMIT changed();
    Q_EMIT modelsDone();
}

void VehicleFormState::setModelChoice(const QString& choice)
{
    m_modelChoice = choice;
    clearSaveError();
    // The text field starts empty for the user to fill; the draft's name is replaced when saving.
    if (choice == otherModel)
        m_modelText.clear();
    else {
        m_draft.modelName = choice;
        m_modelText = choice;
    }
    Q_EMIT changed();
}

void VehicleFormState::setModelText(const QString& text)
{
    m_modelText = text;
    clearSaveError();
    Q_EMIT changed();
}

void VehicleFormState::setPlate(const QString& text)
{
    // Drops everything but ASCII letters, digits, hyphens and spaces, and leaves the case alone:
    // "ab.123-cd" becomes "ab123-cd".
    QString out;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '-' || u == ' ')
            out += c;
    }
    m_plate = out;
    clearSaveError();
    Q_EMIT changed();
}

void VehicleFormState::setType(const QString& code)
{
    // An empty code, meaning no selection, leaves the current type in place.
    if (code.isEmpty())
        return;
    m_draft.type = code;
    Q_EMIT changed();
}

void VehicleFormState::setFuel(const QString& code)
{
    if (code.isEmpty())
        return;
    m_draft.fuel = code;
    Q_EMIT changed();
}

void VehicleFormState::setYearText(const QString& text)
{
    m_year = vehicleFormDigits(text, 4);
    Q_EMIT changed();
}

void VehicleFormState::setColorText(const QString& text)
{
    m_color = text;
    Q_EMIT changed();
}

void VehicleFormState::setCo2Text(const QString& text)
{
    // Three digits at most, so the value cannot exceed 999.
    m_co2 = vehicleFormDigits(text, 3);
    Q_EMIT changed();
}

void VehicleFormState::setOrderDate(const QDate& date)
{
    // An invalid date stands for a cleared field and removes the order date.
    m_draft.orderDate = date.isValid() ? std::optional<QDate>(date) : std::nullopt;
    Q_EMIT changed();
}

void VehicleFormState::setIsDefault(bool on)
{
    m_draft.isDefault = on;
    Q_EMIT changed();
}

void VehicleFormState::setIsActive(bool on)
{
    m_draft.isActive = on;
    Q_EMIT changed();
}

QCoro::Task<> VehicleFormState::saveTask()
{
    // The typed fields must reach the draft before validate() runs, since the check and the
    // request both read the draft.
    m_draft.plate = m_plate;
    // The typed text counts when nothing is picked or "other" is; a listed model otherwise wins.
    m_draft.modelName = (m_modelChoice.isEmpty() || m_modelChoice == otherModel) ? m_modelText : m_modelChoice;
    m_draft.year = vehicleFormNumber(m_year);
    m_draft.color = m_color;
    m_draft.co2 = vehicleFormNumber(m_co2);
    // A message means that the draft is refused: it is shown and nothing is sent.
    if (const auto message = m_draft.validate()) {
        refuseSave(*message);
        co_return;
    }
    const QString failure = zvTr(u"Impossible d'enregistrer le véhicule."_s);
    // The edited id, fixed at construction, decides between update and creation. The lambda holds
    // its own copy of the id and reads the draft when it is called.
    if (m_editedId)
        co_await sendForm([this, id = *m_editedId] { return m_service.updateVehicle(id, m_draft); }, zvTr(u"Véhicule mis à jour"_s), failure);
    else
        co_await sendForm([this] { return m_service.createVehicle(m_draft); }, zvTr(u"Véhicule ajouté"_s), failure);
}

QCoro::Task<std::optional<bool>> showVehicleModal(
    QPointer<PageContext> context, QList<VehicleBrand> brands, bool hasVehicles, RouteSheetsService service, std::optional<VehicleView> vehicle)
{
    // Without a page there is nowhere to show the modal, which is reported like a dismissal.
    if (!context)
        co_return std::nullopt;
    VehicleDraft draft;
    // Editing starts from the vehicle's values. A new vehicle is preset as the default one when
    // hasVehicles is false, so the first of a fleet gets the flag.
    if (vehicle)
        draft = VehicleDraft::fromView(*vehicle);
    else
        draft.isDefault = !hasVehicles;
    // Created without a parent, so this function has to release it once the modal has ended.
    auto* form = new VehicleFormState(context, service, std::move(brands), draft, vehicle ? std::optional<qint64>(vehicle->id()) : std::nullopt);
    QPointer<VehicleFormState> guard(form);
    ZvModalOptions options;
    options.content = QUrl(u"qrc:/Orvantis/RouteSheets/VehicleForm.qml"_s);
    options.title = vehicle ? u"Modifier le véhicule"_s : u"Ajouter un véhicule"_s;
    options.subtitle = vehicle ? u"{title} · {registrationPlate}"_s : u"Véhicule de l'entreprise"_s;
    if (vehicle)
        options.textValues = { { u"title"_s, vehicle->title() }, { u"registrationPlate"_s, vehicle->registrationPlate() } };
    options.icon = QVariant::fromValue(ZvGlyph::fa(ZvGlyph::FaSolid, 0xF1B9));
    options.size = ZvModalSize::Lg;
    options.properties = { { u"form"_s, QVariant::fromValue(form) } };
    const QVariant result = co_await context->modal(options);
    // The guard is null if the form was destroyed during the wait. Deletion is deferred to the
    // event loop, so code still running on the form can finish first.
    if (guard)
        guard->deleteLater();
    // No value means that the modal closed without a result, which callers can tell apart from an
    // explicit false.
    if (!result.isValid() || result.isNull())
        co_return std::nullopt;
    co_return result.toBool();
}

#include "moc_vehicle_form_state.cpp"
