<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A translation no dialog can hold: the main window's "Options" some forty words long.
     TranslationTest.cpp shows that the check of every language finds it cut. -->
<TS version="2.1" language="de">
<context>
    <name>MainWindow</name>
    <message>
        <source>Options</source>
        <translation>Optionen, Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen Optionen</translation>
    </message>
</context>
</TS>
