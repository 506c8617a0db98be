import QtQuick
import Orvantis.Ui
import Orvantis.Bank

// The review of detected pieces on three lines as the backend sends them (shoot with --signed-in): two with a
// suggestion, one without; the second is focused.
Rectangle {
    id: scene
    property bool opened: false
    implicitHeight: 900
    color: ZvTheme.pageBg

    readonly property var items: [
        { tx: { id: 9008, amount: 544.5, counterpart: "Julie Lambert", date: "2026-11-08", communication: "Facture 2026-0042" },
          suggestions: [{ document_id: 5, document_number: "F2026-0042", type: "Facture", amount_ttc: 544.5, suggested_amount: 544.5, reasons: ["Montant identique", "Contrepartie"] }] },
        { tx: { id: 9009, amount: -889.35, counterpart: "Imprimerie Hayoit", date: "2026-11-09", communication: "+++090/1234/56789+++" },
          suggestions: [{ document_id: 21, document_number: "A-2026-118", type: "Achat", amount_ttc: "889,35", suggested_amount: "889,35", reasons: ["Montant identique"] }] },
        { tx: { id: 9011, amount: -35, counterpart: "BNP Paribas Fortis", date: "2026-11-10", communication: "Frais de tenue de compte" }, suggestions: [] }
    ]

    Component {
        id: body
        BankReviewBody { items: scene.items; focusTx: 9009 }
    }
    ZvOverlayHost { anchors.fill: parent }
    Connections {
        target: ZvOverlays
        function onRequestOpened(request) { if (!scene.opened) request.dismiss(); }
    }
    Timer {
        interval: 600
        running: true
        onTriggered: {
            scene.opened = true;
            ZvOverlays.modal(body, { title: "Pièces détectées", subtitle: "Liez rapidement les transactions à leurs documents", icon: ZvIcons.solid(0xF0D0), size: ZvModalSize.Lg, padding: 0, scrollable: false });
        }
    }
}
