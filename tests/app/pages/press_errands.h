#pragma once

#include <QList>
#include <QString>

#include <functional>

class DemoData;

/** The press walk's own pieces, in a namespace of its own (the units of a folder build in batches). */
namespace page_presses {

/** One thing a hand does on its way to the press an errand is for. */
struct ErrandAct {
    enum class Kind {
        press, // a control pressed once: its key as the walk names it ("ZvButton «Modifier» in row_#"), and which of that key
        type, // a text typed into a field: its label, placeholder or object name, then the text
        choose, // an option of a select chosen: the select's label, placeholder or object name, then the option's label
        width, // the window set to a width (a phone's layout, its bottom bar), for the rest of the errand
    };
    Kind kind = Kind::press;
    QString what; // the control's key, or the field's name
    int ordinal = 0; // with press: which of the controls of the key, in tree order; with width: the width
    QString text; // with type: what is typed; with choose: the option's label
};

[[nodiscard]] inline ErrandAct pressed(const QString& key, int ordinal = 0)
{
    return { ErrandAct::Kind::press, key, ordinal, {} };
}
[[nodiscard]] inline ErrandAct typed(const QString& field, const QString& text)
{
    return { ErrandAct::Kind::type, field, 0, text };
}
[[nodiscard]] inline ErrandAct widened(int width)
{
    return { ErrandAct::Kind::width, QStringLiteral("width"), width, QString::number(width) };
}
[[nodiscard]] inline ErrandAct chosen(const QString& field, const QString& option)
{
    return { ErrandAct::Kind::choose, field, 0, option };
}

/**
 * A press that the walk's own round of a page does not come to: a control shown only after a search is typed, a row
 * other than the first is opened, a line is added to a dialog, or a menu longer than a list of actions is opened. The
 * page is opened afresh over the walk's data, the acts are done once each, in order, in the newest dialog opened on the
 * way or else on the page; then the control of the key is pressed as the walk presses every control (twice or three
 * times, the dialog it opens followed to its primary button) and what it sends is judged. An errand whose acts or
 * control are not shown, or whose press sends nothing, fails the walk: it no longer reaches what it is for.
 */
struct Errand {
    QString path; // the page's address
    QList<ErrandAct> acts;
    QString key; // the control pressed as a hurried hand
    int ordinal = 0;
    /** What the stand-in's data hold otherwise for this errand, set once they are put back and before the page opens. */
    std::function<void(DemoData&)> prepare = {};
};

/** Every errand of the walk, the areas' lists one after the other. */
[[nodiscard]] const QList<Errand>& errands();

// One list an area (press_errands_<area>.cpp).
[[nodiscard]] QList<Errand> bankAndDocumentsErrands();
[[nodiscard]] QList<Errand> financeErrands();
[[nodiscard]] QList<Errand> settingsErrands();
[[nodiscard]] QList<Errand> peopleErrands();
[[nodiscard]] QList<Errand> roundErrands();

} // namespace page_presses
