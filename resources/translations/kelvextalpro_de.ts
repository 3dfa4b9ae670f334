<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>TKelCommandLine</name>
    <message>
        <source>A programmer&apos;s calculator for 64-bit integers in hexadecimal, decimal, octal and binary, with a paper trail.
The toolkit&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Ein Rechner für Programmierer: ganze 64-Bit-Zahlen hexadezimal, dezimal, oktal und binär, mit Papierstreifen.
Die eigenen Optionen des Toolkits wie -platform, -display und -style werden ebenfalls angenommen.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Diese Hilfe anzeigen.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Die Version des Programms anzeigen.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Siehe %1 --help.</translation>
    </message>
</context>
</TS>
