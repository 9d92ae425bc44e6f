<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<!-- A small catalogue of the tutorial suite: the onboarding's retranslation is checked on it. -->
<context>
    <name>ModalGeneralOnboarding</name>
    <message>
        <source>Next</source>
        <translation>Próximo</translation>
    </message>
    <message>
        <source>Language changed</source>
        <translation>Idioma alterado</translation>
    </message>
</context>
</TS>
