import QtQuick
import Orvantis.Ui
import Orvantis.Credits

// The note under the credit's mark-paid form: the backend chooses the payment mode.
ZvLabel {
    width: parent ? parent.width : 320
    wrapMode: Text.Wrap
    text: qsTr("Mode de paiement : défini par l'API mobile (virement si un compte débiteur est lié, sinon espèces).")
    textStyle: ZvText.xxs(ZvTheme.textMuted)
}
