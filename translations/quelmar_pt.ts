<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="fr">
<context>
    <name>Announcer</name>
    <message>
        <source>nord-ouest</source>
        <translation>noroeste</translation>
    </message>
    <message>
        <source>nord</source>
        <translation>norte</translation>
    </message>
    <message>
        <source>nord-est</source>
        <translation>nordeste</translation>
    </message>
    <message>
        <source>ouest</source>
        <translation>oeste</translation>
    </message>
    <message>
        <source>centre</source>
        <translation>centro</translation>
    </message>
    <message>
        <source>est</source>
        <translation>este</translation>
    </message>
    <message>
        <source>sud-ouest</source>
        <translation>sudoeste</translation>
    </message>
    <message>
        <source>sud</source>
        <translation>sul</translation>
    </message>
    <message>
        <source>sud-est</source>
        <translation>sudeste</translation>
    </message>
    <message>
        <source> Drapeau : %1.</source>
        <translation> Bandeira: %1.</translation>
    </message>
    <message>
        <source>Nombre d'erreurs : %1. Nombre de bonnes réponses : %2.</source>
        <translation>Erros: %1. Respostas certas: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>Nenhum jogo em curso.</translation>
    </message>
    <message>
        <source>Suivant : %1.</source>
        <translation>Seguinte: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>Resposta certa.</translation>
    </message>
    <message>
        <source>Non : c'étaient %1.</source>
        <translation>Não: eram %1.</translation>
    </message>
    <message>
        <source>Non : c'était %1.</source>
        <translation>Não: era %1.</translation>
    </message>
    <message>
        <source>Voici %1.</source>
        <translation>Aqui está: %1.</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>EditionMenu</name>
    <message>
        <source>Afrique de 1993 à 2011 (53 pays)</source>
        <translation>África de 1993 a 2011 (53 países)</translation>
    </message>
    <message>
        <source>Afrique d'aujourd'hui (54 pays)</source>
        <translation>África de hoje (54 países)</translation>
    </message>
</context>
<context>
    <name>ExploreCard</name>
    <message>
        <source>Explorer la carte</source>
        <translation>Explorar o mapa</translation>
    </message>
    <message>
        <source>Capitale : %1</source>
        <translation>Capital: %1</translation>
    </message>
    <message>
        <source> (le gouvernement) ; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (governo); Cidade do Cabo (parlamento) e Bloemfontein (justiça)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Région : %1</source>
        <translation>Região: %1</translation>
    </message>
    <message>
        <source>drapeau : %1</source>
        <translation>bandeira: %1</translation>
    </message>
</context>
<context>
    <name>LanguageMenu</name>
    <message>
        <source>Langue</source>
        <translation>Língua</translation>
    </message>
    <message>
        <source>Langue du bureau</source>
        <translation>Língua do ambiente de trabalho</translation>
    </message>
</context>
<context>
    <name>Learning</name>
    <message numerus="yes">
        <source>Réviser (%n pays)</source>
        <translation>
            <numerusform>Rever (%n país)</numerusform><numerusform>Rever (%n países)</numerusform></translation>
    </message>
    <message>
        <source>Mes progrès...</source>
        <translation>O meu progresso...</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>Aide</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Rejouer les pays manqués</source>
        <translation>Repetir os países falhados</translation>
    </message>
    <message>
        <source>Répondre au clavier</source>
        <translation>Responder com o teclado</translation>
    </message>
    <message>
        <source>Explorer la carte</source>
        <translation>Explorar o mapa</translation>
    </message>
    <message>
        <source>Imprimer...</source>
        <translation>Imprimir...</translation>
    </message>
    <message>
        <source>Dire la question et le score</source>
        <translation>Dizer a pergunta e a pontuação</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>Les pays</source>
        <translation>Os países</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>As capitais</translation>
    </message>
    <message>
        <source>Les drapeaux</source>
        <translation>As bandeiras</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Toute l'Afrique</source>
        <translation>Toda a África</translation>
    </message>
    <message>
        <source>Afrique du Nord</source>
        <translation>Norte de África</translation>
    </message>
    <message>
        <source>Afrique de l'Ouest</source>
        <translation>África Ocidental</translation>
    </message>
    <message>
        <source>Afrique centrale</source>
        <translation>África Central</translation>
    </message>
    <message>
        <source>Afrique de l'Est</source>
        <translation>África Oriental</translation>
    </message>
    <message>
        <source>Afrique australe</source>
        <translation>África Austral</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>%1 (%2 pays)</source>
        <translation>%1 (%2 países)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hors de la région</source>
        <translation>Fora da região</translation>
    </message>
    <message>
        <source>Nombre d'erreurs : </source>
        <translation>Erros: </translation>
    </message>
    <message>
        <source>Pour répondre, cliquer sur les points </source>
        <translation>Para responder, clicar nos pontos </translation>
    </message>
    <message>
        <source> bonne réponse </source>
        <translation> resposta certa </translation>
    </message>
    <message>
        <source> réponse donnée par l'ordinateur </source>
        <translation> resposta dada pelo computador </translation>
    </message>
    <message>
        <source>Nombre de bonnes réponses : </source>
        <translation>Respostas certas: </translation>
    </message>
    <message>
        <source>Je &amp;passe</source>
        <translation>&amp;Passar</translation>
    </message>
    <message>
        <source>&amp;Voir ----&gt;</source>
        <translation>&amp;Ver ----&gt;</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>À propos...</source>
        <translation>Acerca de...</translation>
    </message>
    <message>
        <source>Carte de l'Afrique</source>
        <translation>Mapa de África</translation>
    </message>
    <message>
        <source>Logo de Quelmar (à propos)</source>
        <translation>Logótipo do Quelmar (acerca de)</translation>
    </message>
    <message>
        <source>Point blanc</source>
        <translation>Ponto branco</translation>
    </message>
    <message>
        <source>Point vert</source>
        <translation>Ponto verde</translation>
    </message>
    <message>
        <source>Point rouge</source>
        <translation>Ponto vermelho</translation>
    </message>
    <message>
        <source>Point, %1</source>
        <translation>Ponto, %1</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>Auteur</source>
        <translation>Autor</translation>
    </message>
    <message>
        <source>Fond de carte :</source>
        <translation>Mapa de base:</translation>
    </message>
    <message>
        <source>Auteur :</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <source>&amp;Retour</source>
        <translation>&amp;Voltar</translation>
    </message>
</context>
</TS>