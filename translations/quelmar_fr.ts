<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr">
<context>
    <name>Challenge</name>
    <message numerus="yes">
        <source>Chrono&#xa0;: %1, plus %2 pour %n erreur(s), soit %3.</source>
        <translation>
            <numerusform>Chrono&#xa0;: %1, plus %2 pour %n erreur, soit %3.</numerusform>
            <numerusform>Chrono&#xa0;: %1, plus %2 pour %n erreurs, soit %3.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message numerus="yes">
        <source>%n élèves, lu en %1 ms</source>
        <translation>
            <numerusform>%n élève, lu en %1 ms</numerusform>
            <numerusform>%n élèves, lu en %1 ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HomeworkWindow</name>
    <message numerus="yes">
        <source>%1, au plus %n erreurs</source>
        <translation>
            <numerusform>%1, au plus %n erreur</numerusform>
            <numerusform>%1, au plus %n erreurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n devoirs, lus en %1 ms</source>
        <translation>
            <numerusform>%n devoir, lu en %1 ms</numerusform>
            <numerusform>%n devoirs, lus en %1 ms</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message numerus="yes">
        <source>Réviser (%n pays)</source>
        <translation>
            <numerusform>Réviser (%n pays)</numerusform>
            <numerusform>Réviser (%n pays)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message numerus="yes">
        <source>%1, %n pays numérotés</source>
        <translation>
            <numerusform>%1, %n pays numéroté</numerusform>
            <numerusform>%1, %n pays numérotés</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message numerus="yes">
        <source>%1&#xa0;: %n pays</source>
        <translation>
            <numerusform>%1&#xa0;: %n pays</numerusform>
            <numerusform>%1&#xa0;: %n pays</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Parties jouées&#xa0;: %1, dont %n terminées</source>
        <translation>
            <numerusform>Parties jouées&#xa0;: %1, dont %n terminée</numerusform>
            <numerusform>Parties jouées&#xa0;: %1, dont %n terminées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message numerus="yes">
        <source>%1 (%n pays)</source>
        <translation>
            <numerusform>%1 (%n pays)</numerusform>
            <numerusform>%1 (%n pays)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>progress::ScoreChart</name>
    <message numerus="yes">
        <source>Score des %n dernières parties</source>
        <translation>
            <numerusform>Score de la dernière partie</numerusform>
            <numerusform>Score des %n dernières parties</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>les %n dernières parties</source>
        <translation>
            <numerusform>la dernière partie</numerusform>
            <numerusform>les %n dernières parties</numerusform>
        </translation>
    </message>
</context>
</TS>
