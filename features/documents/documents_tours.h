#pragma once

#include "app/demo/tour_model.h"

#include <QList>

#include <chrono>

/** The guided tours of the documents area: creating an invoice, the list, bulk actions and the trash, document reading. */
namespace DocumentsTours {

/** The area's tours in the launcher's order; built once. */
[[nodiscard]] const QList<DemoTour>& tours();

[[nodiscard]] const DemoTour& createInvoiceTour();
[[nodiscard]] const DemoTour& documentsListTour();
[[nodiscard]] const DemoTour& documentsBulkTour();
[[nodiscard]] const DemoTour& keloOcrTour();

/** How long the tours' own waits last; tests shorten them. */
struct Timings {
    /** For the editor to finish loading, polled every editorPoll. */
    std::chrono::milliseconds editorLoading { 8000 };
    std::chrono::milliseconds editorPoll { 120 };
    /** For the assistant's offered types. */
    std::chrono::milliseconds ocrTypes { 8000 };
    /** For one of the assistant's files to be ready. */
    std::chrono::milliseconds ocrReady { 10000 };
    std::chrono::milliseconds ocrPoll { 150 };
};
void setTimings(const Timings& timings);
[[nodiscard]] const Timings& timings();

/** The resource path of the sample invoice the reading tour hands to the assistant. */
inline constexpr QLatin1StringView samplePdfPath { ":/assets/demo/facture-demo.pdf" };

} // namespace DocumentsTours

/** The documents area's tour list, as the tour registry joins it. */
QList<DemoTour> areaTours_documents();
