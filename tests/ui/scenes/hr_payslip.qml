import QtQuick
import Orvantis.Ui
import Orvantis.Hr

// The payslip modal's body for the first employee against the stand-in, on a card as the modal holds it.
Rectangle {
    implicitHeight: 760
    color: ZvTheme.pageBg

    Rectangle {
        x: 16
        y: 16
        width: parent.width - 32
        height: parent.height - 32
        radius: 16
        clip: true
        color: ZvTheme.surface
        HrPayslipBody {
            anchors.fill: parent
            employeeId: 1
            employeeName: "Sophie Lejeune"
            month: 12
            year: 2026
        }
    }
}
