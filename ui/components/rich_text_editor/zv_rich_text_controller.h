#pragma once

#include "zv_rich_text.h"

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <functional>

/**
 * One rich-text document while it is edited: the plain text and its selection (base and extent
 * in UTF-16 code units, negative for none), one run style per code unit, one paragraph style per
 * line, the style the next typed characters take and the list markers kept inside the text.
 * Every text change from the field goes through setValue, which keeps the styles in step with
 * the edit and the markers numbered; the formatting commands act on the selection or, with a
 * caret, on the style of the next typing. Owned by the record that holds the document; the
 * editor only listens.
 */
class ZvRichTextController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text NOTIFY changed)
    Q_PROPERTY(int selectionBase READ selectionBase NOTIFY changed)
    Q_PROPERTY(int selectionExtent READ selectionExtent NOTIFY changed)
    Q_PROPERTY(QString html READ html WRITE setHtml NOTIFY changed)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
    // The state the toolbar shows: the current style and the current line's style.
    Q_PROPERTY(bool bold READ currentBold NOTIFY changed)
    Q_PROPERTY(bool italic READ currentItalic NOTIFY changed)
    Q_PROPERTY(bool underline READ currentUnderline NOTIFY changed)
    Q_PROPERTY(bool strike READ currentStrike NOTIFY changed)
    Q_PROPERTY(QString color READ currentColor NOTIFY changed)
    Q_PROPERTY(QString fontFamily READ currentFontFamily NOTIFY changed)
    Q_PROPERTY(int fontSize READ currentFontSize NOTIFY changed)
    /** The current colour as a colour, invalid when there is none (the toolbar's colour bar). */
    Q_PROPERTY(QColor colorValue READ currentColorValue NOTIFY changed)
    Q_PROPERTY(QString link READ currentLink NOTIFY changed)
    Q_PROPERTY(bool hasLink READ currentHasLink NOTIFY changed)
    Q_PROPERTY(QString align READ currentAlign NOTIFY changed)
    Q_PROPERTY(QString list READ currentList NOTIFY changed)

public:
    enum Attr { Bold, Italic, Underline, Strike };
    Q_ENUM(Attr)

    explicit ZvRichTextController(QObject* parent = nullptr);
    explicit ZvRichTextController(const QString& html, QObject* parent = nullptr);

    [[nodiscard]] const QString& text() const { return m_text; }
    [[nodiscard]] int selectionBase() const { return m_base; }
    [[nodiscard]] int selectionExtent() const { return m_extent; }
    [[nodiscard]] int selectionStart() const { return std::min(m_base, m_extent); }
    [[nodiscard]] int selectionEnd() const { return std::max(m_base, m_extent); }
    [[nodiscard]] const QList<ZvRunStyle>& runs() const { return m_runs; }
    [[nodiscard]] const QList<ZvParagraphStyle>& paragraphs() const { return m_paragraphs; }
    [[nodiscard]] const std::optional<ZvRunStyle>& pendingStyle() const { return m_pendingStyle; }
    [[nodiscard]] int pendingOffset() const { return m_pendingOffset; }

    [[nodiscard]] QString html() const;
    void setHtml(const QString& html);
    [[nodiscard]] bool isEmpty() const { return m_text.trimmed().isEmpty(); }

    [[nodiscard]] ZvRunStyle currentStyle() const;
    [[nodiscard]] ZvParagraphStyle currentParagraph() const;
    [[nodiscard]] bool currentBold() const { return currentStyle().bold(); }
    [[nodiscard]] bool currentItalic() const { return currentStyle().italic(); }
    [[nodiscard]] bool currentUnderline() const { return currentStyle().underline(); }
    [[nodiscard]] bool currentStrike() const { return currentStyle().strike(); }
    [[nodiscard]] QString currentColor() const { return currentStyle().color().value_or(QString()); }
    [[nodiscard]] QString currentFontFamily() const { return currentStyle().fontFamily().value_or(QString()); }
    [[nodiscard]] QColor currentColorValue() const;
    [[nodiscard]] int currentFontSize() const { return currentStyle().fontSize(); }
    [[nodiscard]] QString currentLink() const { return currentStyle().link().value_or(QString()); }
    [[nodiscard]] bool currentHasLink() const { return currentStyle().link().has_value(); }
    [[nodiscard]] QString currentAlign() const { return currentParagraph().align; }
    [[nodiscard]] QString currentList() const { return currentParagraph().list; }

    /** The field's new text and selection: a changed text is a user edit, reconciled with the styles. */
    Q_INVOKABLE void setValue(const QString& text, int base, int extent);
    /** A selection change alone (the text unchanged). */
    Q_INVOKABLE void setSelection(int base, int extent) { setValue(m_text, base, extent); }

    Q_INVOKABLE void toggle(ZvRichTextController::Attr attr);
    Q_INVOKABLE void clearFormatting();
    /** Sets or (with "") removes the link; a target of a refused scheme changes nothing and gives false. */
    Q_INVOKABLE bool setLink(const QString& target);
    Q_INVOKABLE void setAlign(const QString& align);
    Q_INVOKABLE void toggleList(const QString& kind);
    /** A size step 1..6, or 0 for the base size. */
    Q_INVOKABLE void setFontSize(int step);
    Q_INVOKABLE void setFontFamily(const QString& family);
    Q_INVOKABLE void setColor(const QString& color);
    /** Whether a link target may be set (see zvIsSafeLink). */
    Q_INVOKABLE static bool isSafeLink(const QString& target) { return zvIsSafeLink(target); }

    /** Replaces the runs as they are (a list of another length is accepted and treated as plain). */
    void setRuns(const QList<ZvRunStyle>& runs);

    [[nodiscard]] ZvRunStyle styleAt(int offset) const;
    [[nodiscard]] QList<int> paragraphStarts() const;
    [[nodiscard]] int paragraphIndexAt(int offset) const;

Q_SIGNALS:
    /** The text, selection, styles or pending style changed. */
    void changed();
    /** The run styles of [from, to) changed without a change of the text. */
    void runsChanged(int from, int to);

private:
    void applyToSelection(const std::function<ZvRunStyle(const ZvRunStyle&)>& transform);
    void applyTextDiff(const QString& oldText, const QString& newText);
    /**
     * Narrows the changed stretches [oldFrom, oldTo) and [newFrom, newTo) to what changed besides
     * the list markers on both sides; gives the runs of the new text outside the narrowed stretch
     * in `outer` and their count before it, or leaves everything as it is (and gives 0) when that
     * is no narrower.
     */
    qsizetype narrowAcrossMarkers(const QString& oldText, const QString& newText, qsizetype& oldFrom, qsizetype& oldTo, qsizetype& newFrom, qsizetype& newTo,
        QList<ZvRunStyle>& outer) const;
    void normalizeLists();
    /** Removes the leading marker of every line whose index and style the predicate accepts. */
    void removeMarkersWhere(const std::function<bool(int, const ZvParagraphStyle&)>& predicate);
    void forSelectedParagraphs(const std::function<ZvParagraphStyle(const ZvParagraphStyle&)>& change);
    void storeInternal(const QString& text, int base, int extent);
    [[nodiscard]] QList<ZvRunStyle> runsOrPlain() const;
    [[nodiscard]] bool selectionValid() const { return m_base >= 0 && m_extent >= 0; }

    QString m_text;
    int m_base = -1;
    int m_extent = -1;
    QList<ZvRunStyle> m_runs;
    QList<ZvParagraphStyle> m_paragraphs { ZvParagraphStyle {} };
    std::optional<ZvRunStyle> m_pendingStyle;
    int m_pendingOffset = -1;
    bool m_internalUpdate = false;
    bool m_markerDeleted = false;
};
