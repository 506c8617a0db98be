import QtQuick

// The sector step after one message to the assistant.
QuizShot {
    target: "sector"
    answers: ({ sectorMessages: ["user:Je suis coiffeuse à domicile", "assistant:L'assistant est momentanément indisponible 🙏 Choisissez simplement votre secteur ci-dessous 👇"] })
}
