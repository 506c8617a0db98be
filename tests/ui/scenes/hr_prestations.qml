import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The prestations modal's body for the first employee against the stand-in (the current month), on a card.
Rectangle {
    implicitHeight: 640
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: Math.min(parent.width - 32, 560)
        height: body.implicitHeight + 48
        radius: 16
        color: ZvTheme.surface
        HrPrestationsBody {
            id: body
            x: 24
            y: 24
            width: parent.width - 48
            employeeId: 1
        }
    }
}
