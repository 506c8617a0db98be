import QtQuick

// The questionnaire's first step in its frame.
QuizShot {
    target: "welcome"
}
