/*
 * Finds a pill's two colours in one small table that serves both themes, the dark pair being
 * derived from the light one.
 */
#include "cash_receipts_ui.h"

#include <array>
#include <utility>

using namespace Qt::StringLiterals;

QVariantMap CashReceiptsUi::typeColours(const QString& key, bool dark)
{
    struct Tone {
        QLatin1StringView key;
        QRgb background;
        QRgb text;
    };
    static constexpr std::array<Tone, 6> tones { {
        { "sale"_L1, 0xFFDCFCE7, 0xFF15803D },
        { "consultation"_L1, 0xFFDBEAFE, 0xFF1D4ED8 },
        { "collection"_L1, 0xFFCFFAFE, 0xFF0E7490 },
        { "refund"_L1, 0xFFFEE2E2, 0xFFB91C1C },
        { "cash_out"_L1, 0xFFFFEDD5, 0xFFC2410C },
        { "other"_L1, 0xFFF3F4F6, 0xFF4B5563 },
    } };
    // The fallback is the last entry, so "other" has to stay last: a key that matches nothing
    // leaves the loop with it.
    Tone tone = tones.back();
    for (const Tone& t : tones) {
        if (key == t.key)
            tone = t;
    }
    if (!dark)
        return { { u"background"_s, QColor::fromRgb(tone.background) }, { u"text"_s, QColor::fromRgb(tone.text) } };
    // Dark: the text colour at 20 % as background, the light background as text.
    QColor background = QColor::fromRgb(tone.text);
    // For "refund" this gives 0xB91C1C at 20 % behind text in 0xFEE2E2.
    background.setAlphaF(0.2F);
    return { { u"background"_s, background }, { u"text"_s, QColor::fromRgb(tone.background) } };
}

#include "moc_cash_receipts_ui.cpp"
