import QtQuick
import Orvantis.Ui

// A multi-line ZvTextField: Enter starts a new line, sentences capitalised, text from the start.
ZvTextField {
    objectName: "textArea"
    minLines: 3
    maxLines: 6
    multiline: true
    capitalization: "sentences"
    alignment: Text.AlignLeft
}
