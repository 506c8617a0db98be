import QtQuick

// The accountant step with a new accountant being entered.
QuizShot {
    target: "fiduciary"
    answers: ({ fiduciaryMode: 2, newFiduciaryName: "Fiduciaire Lambert" })
}
