<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>TKelCommandLine</name>
    <message>
        <source>A programmer&apos;s calculator for 64-bit integers in hexadecimal, decimal, octal and binary, with a paper trail.
The toolkit&apos;s own options, such as -platform, -display and -style, are accepted too.</source>
        <translation>Une calculatrice de programmeur pour les entiers de 64 bits en hexadécimal, décimal, octal et binaire, avec une bande de papier.
Les options propres à la boîte à outils, comme -platform, -display et -style, sont aussi acceptées.</translation>
    </message>
    <message>
        <source>Show this help.</source>
        <translation>Afficher cette aide.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version.</source>
        <translation>Afficher la version du programme.</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu « %1 ».</translation>
    </message>
    <message>
        <source>See %1 --help.</source>
        <translation>Voir %1 --help.</translation>
    </message>
</context>
</TS>
