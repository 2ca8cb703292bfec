<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n question(s)</source>
        <translation>
            <numerusform>%n question</numerusform>
            <numerusform>%n questions</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>MOvreltAssignmentOptionsDlg</name>
    <message numerus="yes">
        <source>Posting to %n class(es)</source>
        <translation>
            <numerusform>Posting to %n class</numerusform>
            <numerusform>Posting to %n classes</numerusform>
        </translation>
    </message>
</context>
</TS>
