#pragma once

#include <QByteArray>
#include <QSizeF>

class QImage;

/**
 * A PDF of the given number of A4 pages written with QPdfWriter: each page has a coloured header band, a block of
 * grey bars where text would stand, a table of lines and a footer whose marks count the page. Shapes only, so it can
 * be written from any thread without a GUI application (fonts need one).
 */
[[nodiscard]] QByteArray generatedPdf(int pageCount, int linesPerPage = 8, QSizeF pagePoints = QSizeF(595, 842));

/**
 * A PNG picture of an identity card (856 × 540 px, the card's proportions): the front with a photo silhouette and bars
 * where the holder's data would stand, or the back with its machine-readable band. Shapes only, like generatedPdf.
 */
[[nodiscard]] QByteArray generatedIdCardPng(bool back);

/** The image written as PNG. */
[[nodiscard]] QByteArray pngBytes(const QImage& image);
