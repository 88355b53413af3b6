<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_PT" sourcelanguage="fr">
<context>
    <name>Accessible</name>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>%1, sous-menu</source>
        <translation>%1, submenu</translation>
    </message>
</context>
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
        <source> Drapeau&#xa0;: %1.</source>
        <translation> Bandeira: %1.</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs&#xa0;: %1. Nombre de bonnes réponses&#xa0;: %2.</source>
        <translation>Erros: %1. Respostas certas: %2.</translation>
    </message>
    <message>
        <source>Pas de partie en cours.</source>
        <translation>Nenhum jogo em curso.</translation>
    </message>
    <message>
        <source>Suivant&#xa0;: %1.</source>
        <translation>Seguinte: %1.</translation>
    </message>
    <message>
        <source>Bonne réponse.</source>
        <translation>Resposta certa.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;étaient %1.</source>
        <translation>Não. A resposta: %1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: c&apos;était %1.</source>
        <translation>Não. A resposta: %1.</translation>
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
    <name>AnswerMenu</name>
    <message>
        <source>En cliquant sur la carte</source>
        <translation>Clicando no mapa</translation>
    </message>
    <message>
        <source>En écrivant le nom</source>
        <translation>Escrevendo o nome</translation>
    </message>
    <message>
        <source>Parmi quatre noms</source>
        <translation>Entre quatro nomes</translation>
    </message>
</context>
<context>
    <name>Asker</name>
    <message>
        <source>Quel est ce pays&#xa0;?</source>
        <translation>Que país é este?</translation>
    </message>
    <message>
        <source>Quelle est la capitale de ce pays&#xa0;?</source>
        <translation>Qual é a capital deste país?</translation>
    </message>
    <message>
        <source>Quel est le pays de ce drapeau&#xa0;?</source>
        <translation>De que país é esta bandeira?</translation>
    </message>
</context>
<context>
    <name>BestsWindow</name>
    <message>
        <source>Lecture des records...</source>
        <translation>A ler os recordes...</translation>
    </message>
    <message>
        <source>%1 (vous)</source>
        <translation>%1 (você)</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: les records seront montrés quand il sera là.</source>
        <translation>O servidor da turma não responde: os recordes serão mostrados quando estiver disponível.</translation>
    </message>
    <message>
        <source>Aucun record de la classe pour ces choix.</source>
        <translation>Nenhum recorde da turma para estas escolhas.</translation>
    </message>
    <message>
        <source>Records montrés aux élèves de %1</source>
        <translation>Recordes mostrados aos alunos de %1</translation>
    </message>
    <message>
        <source>Records de la classe</source>
        <translation>Recordes da turma</translation>
    </message>
    <message>
        <source>Les meilleurs temps de la classe au défi chrono, pour l&apos;édition, la région, les questions et la façon de répondre de la partie&#xa0;:</source>
        <translation>Os melhores tempos da turma contra o relógio, para a edição, a região, as perguntas e a forma de responder do jogo:</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Fermer</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>Challenge</name>
    <message>
        <source>Défi chrono</source>
        <translation>Contra o relógio</translation>
    </message>
    <message>
        <source>Ce défi ne compte pas&#xa0;: une question passée ou vue.</source>
        <translation>Este desafio não conta: uma pergunta foi passada ou mostrada.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1.</source>
        <translation>Tempo: %1.</translation>
    </message>
    <message>
        <source>Premier record&#xa0;: %1.</source>
        <translation>Primeiro recorde: %1.</translation>
    </message>
    <message>
        <source>Nouveau record&#xa0;: %1, %2 de mieux.</source>
        <translation>Novo recorde: %1, %2 melhor.</translation>
    </message>
    <message>
        <source>Temps&#xa0;: %1, %2 de plus que le record (%3).</source>
        <translation>Tempo: %1, %2 a mais que o recorde (%3).</translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1.</source>
        <translation>Relógio: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Chrono&#xa0;: %1, plus %2 pour %n erreur(s), soit %3.</source>
        <translation>
            <numerusform>Relógio: %1, mais %2 por %n erro, total %3.</numerusform>
            <numerusform>Relógio: %1, mais %2 por %n erros, total %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>Chrono&#xa0;: %1</source>
        <translation>Relógio: %1</translation>
    </message>
    <message>
        <source>,</source>
        <extracomment>The decimal separator of the challenge&apos;s times (12,4 s).</extracomment>
        <translation>,</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>Records de la classe...</source>
        <translation>Recordes da turma...</translation>
    </message>
</context>
<context>
    <name>ChooseAnswerer</name>
    <message>
        <source>Choisi&#xa0;: %1.</source>
        <translation>Escolhido: %1.</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two names offered</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>ClassWindow</name>
    <message>
        <source>connu d&apos;aucun élève</source>
        <translation>desconhecido de todos os alunos</translation>
    </message>
    <message>
        <source>connu de moins d&apos;un tiers des élèves</source>
        <translation>conhecido de menos de um terço dos alunos</translation>
    </message>
    <message>
        <source>connu d&apos;un à deux tiers des élèves</source>
        <translation>conhecido de um a dois terços dos alunos</translation>
    </message>
    <message>
        <source>connu de deux tiers des élèves ou plus</source>
        <translation>conhecido de dois terços dos alunos ou mais</translation>
    </message>
    <message>
        <source>Ma classe</source>
        <translation>A minha turma</translation>
    </message>
    <message>
        <source>Seulement &amp;entre deux dates</source>
        <translation>Apenas &amp;entre duas datas</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>Ed&amp;ição:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>&amp;Região:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Perguntas:</translation>
    </message>
    <message>
        <source>D&amp;u&#xa0;:</source>
        <translation>&amp;De:</translation>
    </message>
    <message>
        <source>&amp;Au&#xa0;:</source>
        <translation>&amp;Até:</translation>
    </message>
    <message>
        <source>Carte de la classe</source>
        <translation>Mapa da turma</translation>
    </message>
    <message>
        <source>Élèves</source>
        <translation>Alunos</translation>
    </message>
    <message>
        <source>Élève</source>
        <translation>Aluno</translation>
    </message>
    <message>
        <source>Parties</source>
        <translation>Jogos</translation>
    </message>
    <message>
        <source>Dernière activité</source>
        <translation>Última atividade</translation>
    </message>
    <message>
        <source>Acquis</source>
        <translation>Aprendido</translation>
    </message>
    <message>
        <source>En cours</source>
        <translation>Em curso</translation>
    </message>
    <message>
        <source>À revoir</source>
        <translation>A rever</translation>
    </message>
    <message>
        <source>Pays les plus manqués</source>
        <translation>Países com mais erros</translation>
    </message>
    <message>
        <source>Erreurs</source>
        <translation>Erros</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>At&amp;ualizar</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Lecture des réponses de la classe...</source>
        <translation>A ler as respostas da turma...</translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>O servidor da turma não responde: %1</translation>
    </message>
    <message>
        <source>Aucune classe ne vous est confiée sur le serveur.</source>
        <translation>Nenhuma turma lhe está atribuída no servidor.</translation>
    </message>
    <message>
        <source>Exporter la classe</source>
        <translation>Exportar a turma</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>Ficheiro CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>classe,élève,parties,dernière activité,acquis,en cours,à revoir</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>turma,aluno,jogos,última atividade,aprendidos,em curso,a rever</translation>
    </message>
    <message numerus="yes">
        <source>%n élèves, lu en %1 ms</source>
        <translation>
            <numerusform>%n aluno, lido em %1 ms</numerusform>
            <numerusform>%n alunos, lidos em %1 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Modo de responder:</translation>
    </message>
    <message>
        <source>De&amp;voirs...</source>
        <translation>Trabalhos de &amp;casa...</translation>
    </message>
</context>
<context>
    <name>EditionMenu</name>
    <message>
        <source>Afrique de 1993 à 2011 (53 pays)</source>
        <translation>África de 1993 a 2011 (53 países)</translation>
    </message>
    <message>
        <source>Afrique d&apos;aujourd&apos;hui (54 pays)</source>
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
        <source>Capitale&#xa0;: %1</source>
        <translation>Capital: %1</translation>
    </message>
    <message>
        <source> (le gouvernement)&#xa0;; Le Cap (le parlement) et Bloemfontein (la justice)</source>
        <translation> (governo); Cidade do Cabo (parlamento) e Bloemfontein (justiça)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Bandeira</translation>
    </message>
    <message>
        <source>Région&#xa0;: %1</source>
        <translation>Região: %1</translation>
    </message>
    <message>
        <source>drapeau&#xa0;: %1</source>
        <translation>bandeira: %1</translation>
    </message>
</context>
<context>
    <name>Files</name>
    <message>
        <source>Aucun fichier choisi&#xa0;: rien n&apos;a été écrit.</source>
        <translation>Nenhum ficheiro escolhido: nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 est un dossier&#xa0;: choisissez un nom de fichier. Rien n&apos;a été écrit.</source>
        <translation>%1 é uma pasta: escolha um nome de ficheiro. Nada foi escrito.</translation>
    </message>
    <message>
        <source>%1 n&apos;est pas un fichier ordinaire (un tube ou un périphérique)&#xa0;: rien n&apos;y a été écrit.</source>
        <translation>%1 não é um ficheiro comum (um canal ou um dispositivo): nada foi escrito nele.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1&#xa0;: le dossier %2 n&apos;existe pas. Rien n&apos;a été écrit.</source>
        <translation>Não é possível escrever %1: a pasta %2 não existe. Nada foi escrito.</translation>
    </message>
    <message>
        <source>Le dossier %1 est en lecture seule&#xa0;: rien n&apos;a été écrit dans %2.</source>
        <translation>A pasta %1 é só de leitura: nada foi escrito em %2.</translation>
    </message>
    <message>
        <source>Pas assez de place sur le disque pour %1 (%2 Ko libres, %3 Ko nécessaires)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>Não há espaço suficiente no disco para %1 (%2 KB livres, %3 KB necessários): nada foi escrito.</translation>
    </message>
    <message>
        <source>Impossible d&apos;écrire %1 (%2)&#xa0;: rien n&apos;a été écrit.</source>
        <translation>Não é possível escrever %1 (%2): nada foi escrito.</translation>
    </message>
</context>
<context>
    <name>FlagPicture</name>
    <message>
        <source>Les drapeaux ne sont pas installés (paquet iso-flags-svg, dossier %1)</source>
        <translation>As bandeiras não estão instaladas (pacote iso-flags-svg, pasta %1)</translation>
    </message>
    <message>
        <source>Drapeau</source>
        <translation>Bandeira</translation>
    </message>
</context>
<context>
    <name>Homework</name>
    <message>
        <source>pour aujourd&apos;hui</source>
        <translation>para hoje</translation>
    </message>
    <message>
        <source>pour demain</source>
        <translation>para amanhã</translation>
    </message>
    <message>
        <source>pour %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>pour le %1</source>
        <translation>para %1</translation>
    </message>
    <message>
        <source>Devoir&#xa0;: %1, %2 — %3</source>
        <extracomment>The popup&apos;s entry for the homework due first: the region, the kind of question, the day.</extracomment>
        <translation>Trabalho de casa: %1, %2 — %3</translation>
    </message>
</context>
<context>
    <name>HomeworkWindow</name>
    <message>
        <source>Devoirs</source>
        <translation>Trabalhos de casa</translation>
    </message>
    <message>
        <source>&amp;Classe&#xa0;:</source>
        <translation>&amp;Turma:</translation>
    </message>
    <message>
        <source>É&amp;dition&#xa0;:</source>
        <translation>Ed&amp;ição:</translation>
    </message>
    <message>
        <source>&amp;Région&#xa0;:</source>
        <translation>&amp;Região:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Perguntas:</translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Modo de responder:</translation>
    </message>
    <message>
        <source>&amp;Objectif&#xa0;:</source>
        <translation>&amp;Objetivo:</translation>
    </message>
    <message>
        <source>Erreurs perm&amp;ises&#xa0;:</source>
        <translation>Erros &amp;aceites:</translation>
    </message>
    <message>
        <source>&amp;Pour le&#xa0;:</source>
        <translation>Para o &amp;dia:</translation>
    </message>
    <message>
        <source>une partie finie avec peu d&apos;erreurs</source>
        <translation>um jogo terminado com poucos erros</translation>
    </message>
    <message>
        <source>tous les pays appris</source>
        <translation>todos os países aprendidos</translation>
    </message>
    <message>
        <source>Devoirs de la classe</source>
        <translation>Trabalhos de casa da turma</translation>
    </message>
    <message>
        <source>Devoir</source>
        <translation>Trabalho de casa</translation>
    </message>
    <message>
        <source>Pour le</source>
        <translation>Para o dia</translation>
    </message>
    <message>
        <source>Fait</source>
        <translation>Feito</translation>
    </message>
    <message>
        <source>Essayé</source>
        <translation>Tentado</translation>
    </message>
    <message>
        <source>Pas commencé</source>
        <translation>Não começado</translation>
    </message>
    <message>
        <source>Ac&amp;tualiser</source>
        <translation>At&amp;ualizar</translation>
    </message>
    <message>
        <source>E&amp;xporter...</source>
        <translation>E&amp;xportar...</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message>
        <source>Lecture des devoirs de la classe...</source>
        <translation>A ler os trabalhos de casa da turma...</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1, tous les pays appris</source>
        <translation>%1, todos os países aprendidos</translation>
    </message>
    <message numerus="yes">
        <source>%1, au plus %n erreurs</source>
        <translation>
            <numerusform>%1, no máximo %n erro</numerusform>
            <numerusform>%1, no máximo %n erros</numerusform>
        </translation>
    </message>
    <message>
        <source>Le serveur de la classe ne répond pas&#xa0;: %1</source>
        <translation>O servidor da turma não responde: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n devoirs, lus en %1 ms</source>
        <translation>
            <numerusform>%n trabalho de casa, lido em %1 ms</numerusform>
            <numerusform>%n trabalhos de casa, lidos em %1 ms</numerusform>
        </translation>
    </message>
    <message>
        <source>Le devoir est donné.</source>
        <translation>O trabalho de casa foi dado.</translation>
    </message>
    <message>
        <source>Ce jour est passé&#xa0;: choisissez un jour à venir.</source>
        <translation>Esse dia já passou: escolha um dia futuro.</translation>
    </message>
    <message>
        <source>Cette classe n&apos;a pas d&apos;élèves.</source>
        <translation>Esta turma não tem alunos.</translation>
    </message>
    <message>
        <source>Cet objectif ne peut pas être atteint&#xa0;: plus d&apos;erreurs permises que de pays.</source>
        <translation>Este objetivo não pode ser atingido: mais erros aceites do que países.</translation>
    </message>
    <message>
        <source>Le serveur refuse&#xa0;: vous n&apos;êtes pas l&apos;enseignant de cette classe.</source>
        <translation>O servidor recusa: não é o professor desta turma.</translation>
    </message>
    <message>
        <source>Le serveur refuse ce devoir.</source>
        <translation>O servidor recusa este trabalho de casa.</translation>
    </message>
    <message>
        <source>Envoi du devoir...</source>
        <translation>A enviar o trabalho de casa...</translation>
    </message>
    <message>
        <source>classe,devoir,pour le,élève,état</source>
        <extracomment>The export&apos;s first line: its columns&apos; names, separated by commas.</extracomment>
        <translation>turma,trabalho de casa,para o dia,aluno,estado</translation>
    </message>
    <message>
        <source>fait</source>
        <translation>feito</translation>
    </message>
    <message>
        <source>essayé</source>
        <translation>tentado</translation>
    </message>
    <message>
        <source>pas commencé</source>
        <translation>não começado</translation>
    </message>
    <message>
        <source>Exporter les devoirs</source>
        <translation>Exportar os trabalhos de casa</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>Ficheiro CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>Do&amp;nner le devoir</source>
        <translation>Dar o tra&amp;balho</translation>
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
            <numerusform>Rever (%n país)</numerusform>
            <numerusform>Rever (%n países)</numerusform>
        </translation>
    </message>
    <message>
        <source>Mes progrès...</source>
        <translation>O meu progresso...</translation>
    </message>
    <message>
        <source>Ma classe...</source>
        <translation>A minha turma...</translation>
    </message>
</context>
<context>
    <name>Paper</name>
    <message>
        <source>%1 — carte muette des capitales</source>
        <translation>%1 — mapa mudo das capitais</translation>
    </message>
    <message>
        <source>%1 — carte muette</source>
        <translation>%1 — mapa mudo</translation>
    </message>
    <message>
        <source>%1 — corrigé des capitales</source>
        <translation>%1 — soluções das capitais</translation>
    </message>
    <message>
        <source>%1 — corrigé</source>
        <translation>%1 — soluções</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales</source>
        <translation>%1 — ficha de revisão das capitais</translation>
    </message>
    <message>
        <source>%1 — fiche de révision</source>
        <translation>%1 — ficha de revisão</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>Em cada linha, escreva a capital do país com esse número.</translation>
    </message>
    <message>
        <source>Écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>Em cada linha, escreva o nome do país com esse número.</translation>
    </message>
    <message>
        <source>La capitale du pays de chaque numéro.</source>
        <translation>A capital do país de cada número.</translation>
    </message>
    <message>
        <source>Le pays de chaque numéro.</source>
        <translation>O país de cada número.</translation>
    </message>
    <message>
        <source>Les capitales à revoir, chacune au point de son pays sur la carte.</source>
        <translation>As capitais a rever, cada uma no ponto do seu país no mapa.</translation>
    </message>
    <message>
        <source>Les pays à revoir, chacun à sa place sur la carte, avec sa capitale et son drapeau.</source>
        <translation>Os países a rever, cada um no seu lugar no mapa, com a sua capital e a sua bandeira.</translation>
    </message>
    <message>
        <source>Afrique</source>
        <translation>África</translation>
    </message>
    <message>
        <source>Nom&#xa0;:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Date&#xa0;:</source>
        <translation>Data:</translation>
    </message>
    <message>
        <source>Date&#xa0;: %1</source>
        <translation>Data: %1</translation>
    </message>
    <message>
        <source>Aucun pays à revoir.</source>
        <translation>Nenhum país a rever.</translation>
    </message>
    <message>
        <source>Carte&#xa0;: %1. Fond de carte&#xa0;: %2 (%3), domaine public. Quelmar.</source>
        <translation>Mapa: %1. Mapa de base: %2 (%3), domínio público. Quelmar.</translation>
    </message>
    <message>
        <source>%1 — fiche de révision des capitales à compléter</source>
        <translation>%1 — ficha de revisão das capitais para completar</translation>
    </message>
    <message>
        <source>%1 — fiche de révision à compléter</source>
        <translation>%1 — ficha de revisão para completar</translation>
    </message>
    <message>
        <source>Les capitales à revoir&#xa0;: écrivez sur chaque ligne la capitale du pays de son numéro.</source>
        <translation>As capitais a rever: em cada linha, escreva a capital do país com esse número.</translation>
    </message>
    <message>
        <source>Les pays à revoir&#xa0;: écrivez sur chaque ligne le nom du pays de son numéro.</source>
        <translation>Os países a rever: em cada linha, escreva o nome do país com esse número.</translation>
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
        <translation>Repetir os países que falhou</translation>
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
    <message>
        <source>Toute la classe</source>
        <translation>Toda a turma</translation>
    </message>
</context>
<context>
    <name>PrintWindow</name>
    <message>
        <source>L&apos;impression n&apos;est pas disponible ici (le module d&apos;impression manque)&#xa0;: enregistrez la page en PDF.</source>
        <translation>A impressão não está disponível aqui (falta o módulo de impressão): guarde a página em PDF.</translation>
    </message>
    <message>
        <source>Envoyé à l&apos;imprimante %1</source>
        <translation>Enviado para a impressora %1</translation>
    </message>
    <message>
        <source>L&apos;imprimante %1 ne peut pas imprimer.</source>
        <translation>A impressora %1 não consegue imprimir.</translation>
    </message>
    <message>
        <source>carte-muette</source>
        <translation>mapa-mudo</translation>
    </message>
    <message>
        <source>corrige</source>
        <translation>solucoes</translation>
    </message>
    <message>
        <source>fiche-de-revision</source>
        <translation>ficha-de-revisao</translation>
    </message>
    <message>
        <source>Imprimer</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>&amp;Page&#xa0;:</source>
        <translation>&amp;Página:</translation>
    </message>
    <message>
        <source>&amp;Édition&#xa0;:</source>
        <translation>&amp;Edição:</translation>
    </message>
    <message>
        <source>Ré&amp;gion&#xa0;:</source>
        <translation>Re&amp;gião:</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>Pe&amp;rguntas:</translation>
    </message>
    <message>
        <source>Pa&amp;ys de la fiche&#xa0;:</source>
        <translation>Países da &amp;ficha:</translation>
    </message>
    <message>
        <source>Form&amp;at du papier&#xa0;:</source>
        <translation>&amp;Tamanho do papel:</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
    <message>
        <source>Carte muette</source>
        <translation>Mapa mudo</translation>
    </message>
    <message>
        <source>Corrigé</source>
        <translation>Soluções</translation>
    </message>
    <message>
        <source>Ma fiche de révision</source>
        <translation>A minha ficha de revisão</translation>
    </message>
    <message>
        <source>Région</source>
        <translation>Região</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Les pays</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>Capitais</translation>
    </message>
    <message>
        <source>Pays de la fiche</source>
        <translation>Países da ficha</translation>
    </message>
    <message>
        <source>Papier</source>
        <translation>Papel</translation>
    </message>
    <message>
        <source>Lettre US</source>
        <translation>Carta (EUA)</translation>
    </message>
    <message>
        <source>Aperçu de la page</source>
        <translation>Pré-visualização da página</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Enregistrer en P&amp;DF...</source>
        <translation>Guardar em P&amp;DF...</translation>
    </message>
    <message>
        <source>&amp;Imprimer...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>Fe&amp;char</translation>
    </message>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the revision sheet&apos;s date (QDate format)</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Manqués à la dernière partie (%1)</source>
        <translation>Errados no último jogo (%1)</translation>
    </message>
    <message>
        <source>À revoir aujourd&apos;hui (%1)</source>
        <translation>A rever hoje (%1)</translation>
    </message>
    <message>
        <source>Aucun pays pour la fiche&#xa0;: jouez une partie, ou choisissez les pays à revoir.</source>
        <translation>Nenhum país para a ficha: faça um jogo ou escolha os países a rever.</translation>
    </message>
    <message>
        <source>Enregistrer en PDF</source>
        <translation>Guardar em PDF</translation>
    </message>
    <message>
        <source>Document PDF (*.pdf)</source>
        <translation>Documento PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <translation>Guardado em %1</translation>
    </message>
    <message numerus="yes">
        <source>%1, %n pays numérotés</source>
        <translation>
            <numerusform>%1, %n país numerado</numerusform>
            <numerusform>%1, %n países numerados</numerusform>
        </translation>
    </message>
    <message>
        <source>fiche-de-revision-a-completer</source>
        <translation>ficha-de-revisao-para-completar</translation>
    </message>
    <message>
        <source>Laisser les &amp;noms à écrire</source>
        <translation>Deixar os &amp;nomes por escrever</translation>
    </message>
    <message>
        <source>Édition</source>
        <translation>Edição</translation>
    </message>
</context>
<context>
    <name>ProgressWindow</name>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 %</source>
        <comment>a share of right answers</comment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>partie complète</source>
        <translation>jogo completo</translation>
    </message>
    <message>
        <source>pays manqués</source>
        <translation>países que falhou</translation>
    </message>
    <message>
        <source>révision</source>
        <translation>revisão</translation>
    </message>
    <message>
        <source>région</source>
        <translation>região</translation>
    </message>
    <message>
        <source>Mes progrès</source>
        <translation>O meu progresso</translation>
    </message>
    <message>
        <source>&amp;Questions&#xa0;:</source>
        <translation>&amp;Perguntas:</translation>
    </message>
    <message>
        <source>Dernières parties</source>
        <translation>Últimos jogos</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Partie</source>
        <translation>Jogo</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Pontuação</translation>
    </message>
    <message>
        <source>Temps</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>&amp;Exporter...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>E&amp;ffacer mes progrès</source>
        <translation>&amp;Apagar o meu progresso</translation>
    </message>
    <message>
        <source>Fe&amp;rmer</source>
        <translation>&amp;Fechar</translation>
    </message>
    <message numerus="yes">
        <source>%1&#xa0;: %n pays</source>
        <translation>
            <numerusform>%1: %n país</numerusform>
            <numerusform>%1: %n países</numerusform>
        </translation>
    </message>
    <message>
        <source>%1&#xa0;:
    meilleur score %2, meilleur temps sans faute %3</source>
        <translation>%1:
    melhor pontuação %2, melhor tempo sem erros %3</translation>
    </message>
    <message>
        <source>%1 sur %2</source>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best score yet</comment>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>aucun</source>
        <comment>no best time yet</comment>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>pas finie</source>
        <translation>incompleto</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 sert déjà à un autre Quelmar ouvert.</source>
        <translation>O seu progresso não está a ser guardado: o ficheiro %1 já está a ser usado por outra cópia do Quelmar aberta.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier de progrès ne peut pas servir.</source>
        <translation>O seu progresso não está a ser guardado: o ficheiro de progresso não pode ser usado.</translation>
    </message>
    <message>
        <source>Vos progrès ne sont pas enregistrés&#xa0;: le fichier %1 ne peut pas servir.</source>
        <translation>O seu progresso não está a ser guardado: o ficheiro %1 não pode ser usado.</translation>
    </message>
    <message>
        <source>Exporté dans %1</source>
        <translation>Exportado para %1</translation>
    </message>
    <message>
        <source>Exporter mes progrès</source>
        <translation>Exportar o meu progresso</translation>
    </message>
    <message>
        <source>Fichier CSV (*.csv)</source>
        <translation>Ficheiro CSV (*.csv)</translation>
    </message>
    <message>
        <source>progres-quelmar.csv</source>
        <comment>the file&apos;s name the export suggests</comment>
        <translation>progresso-quelmar.csv</translation>
    </message>
    <message>
        <source>Effacer mes progrès</source>
        <translation>Apagar o meu progresso</translation>
    </message>
    <message>
        <source>Effacer toutes les parties et les réponses enregistrées&#xa0;? Elles seront perdues.</source>
        <translation>Apagar todos os jogos e respostas registados? Serão perdidos.</translation>
    </message>
    <message>
        <source>Effacer</source>
        <translation>Apagar</translation>
    </message>
    <message>
        <source>Annuler</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Parties jouées&#xa0;: %1, dont %n terminées</source>
        <translation>
            <numerusform>Jogos: %1, dos quais %n terminado</numerusform>
            <numerusform>Jogos: %1, dos quais %n terminados</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Manière de répondre&#xa0;:</source>
        <translation>&amp;Modo de responder:</translation>
    </message>
</context>
<context>
    <name>QGuiApplication</name>
    <message>
        <source>QT_LAYOUT_DIRECTION</source>
        <comment>RTL in a language written right to left, else LTR</comment>
        <translation>LTR</translation>
    </message>
</context>
<context>
    <name>QuestionMenu</name>
    <message>
        <source>Les pays</source>
        <translation>Países</translation>
    </message>
    <message>
        <source>Les capitales</source>
        <translation>Capitais</translation>
    </message>
    <message>
        <source>Les drapeaux</source>
        <translation>Bandeiras</translation>
    </message>
    <message>
        <source>Questions</source>
        <translation>Perguntas</translation>
    </message>
    <message>
        <source>Proposer les noms</source>
        <translation>Sugerir os nomes</translation>
    </message>
</context>
<context>
    <name>Record</name>
    <message>
        <source>jamais demandé</source>
        <translation>nunca perguntado</translation>
    </message>
    <message>
        <source>à revoir</source>
        <translation>a rever</translation>
    </message>
    <message>
        <source>en cours</source>
        <translation>em curso</translation>
    </message>
    <message>
        <source>acquis</source>
        <translation>aprendido</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>what the questions ask: the countries</comment>
        <translation>países</translation>
    </message>
    <message>
        <source>capitales</source>
        <translation>capitais</translation>
    </message>
    <message>
        <source>drapeaux</source>
        <translation>bandeiras</translation>
    </message>
    <message>
        <source>pays</source>
        <comment>the export&apos;s column: the country&apos;s name</comment>
        <translation>país</translation>
    </message>
    <message>
        <source>questions</source>
        <comment>the export&apos;s column: what was asked of it</comment>
        <translation>perguntas</translation>
    </message>
    <message>
        <source>demandé</source>
        <comment>the export&apos;s column: how many times it was asked</comment>
        <translation>perguntado</translation>
    </message>
    <message>
        <source>juste</source>
        <comment>the export&apos;s column: how many right answers</comment>
        <translation>certas</translation>
    </message>
    <message>
        <source>faux</source>
        <comment>the export&apos;s column: how many wrong, passed or shown</comment>
        <translation>erradas</translation>
    </message>
    <message>
        <source>dernière fois</source>
        <comment>the export&apos;s column: when it was last asked</comment>
        <translation>última vez</translation>
    </message>
    <message>
        <source>niveau</source>
        <comment>the export&apos;s column: how well it is known</comment>
        <translation>nível</translation>
    </message>
    <message>
        <source>en cliquant sur la carte</source>
        <translation>clicando no mapa</translation>
    </message>
    <message>
        <source>en écrivant le nom</source>
        <translation>escrevendo o nome</translation>
    </message>
    <message>
        <source>parmi quatre noms</source>
        <translation>entre quatro nomes</translation>
    </message>
    <message>
        <source>réponses</source>
        <comment>the export&apos;s column: how the answers were given</comment>
        <translation>respostas</translation>
    </message>
</context>
<context>
    <name>RegionMenu</name>
    <message>
        <source>Toute l&apos;Afrique</source>
        <translation>Toda a África</translation>
    </message>
    <message>
        <source>Afrique du Nord</source>
        <translation>Norte de África</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Ouest</source>
        <translation>África Ocidental</translation>
    </message>
    <message>
        <source>Afrique centrale</source>
        <translation>África Central</translation>
    </message>
    <message>
        <source>Afrique de l&apos;Est</source>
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
    <message numerus="yes">
        <source>%1 (%n pays)</source>
        <translation>
            <numerusform>%1 (%n país)</numerusform>
            <numerusform>%1 (%n países)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Hors de la région</source>
        <translation>Fora da região</translation>
    </message>
    <message>
        <source>Nombre d&apos;erreurs : </source>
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
        <source> réponse donnée par l&apos;ordinateur </source>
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
        <source>Carte de l&apos;Afrique</source>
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
    <message>
        <source>, </source>
        <comment>between a dot&apos;s country and what its colour means</comment>
        <translation>, </translation>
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
    <message>
        <source>l&apos;équipe Quelmar (décembre 2026)</source>
        <translation>a equipa do Quelmar (dezembro de 2026)</translation>
    </message>
</context>
<context>
    <name>WholeClassWindow</name>
    <message>
        <source>Équipe %1</source>
        <translation>Equipa %1</translation>
    </message>
    <message>
        <source>Égalité, %1 partout&#xa0;!</source>
        <translation>Empate, %1 a %1!</translation>
    </message>
    <message>
        <source>L&apos;%1 gagne, %2 à %3&#xa0;!</source>
        <translation>A %1 ganha, %2 a %3!</translation>
    </message>
    <message>
        <source>Un point pour l&apos;%1.</source>
        <translation>Um ponto para a %1.</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1.</source>
        <translation>É a vez da %1.</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2, %3&#xa0;: %4.</source>
        <translation>%1: %2, %3: %4.</translation>
    </message>
    <message>
        <source>Deux équipes, chacune à son tour. Pour jouer&#xa0;: %1.</source>
        <translation>Duas equipas, cada uma na sua vez. Para jogar: %1.</translation>
    </message>
    <message>
        <source>Question %1 sur %2</source>
        <translation>Pergunta %1 de %2</translation>
    </message>
    <message>
        <source>Bonnes réponses&#xa0;: %1 — erreurs&#xa0;: %2</source>
        <translation>Respostas certas: %1 — erros: %2</translation>
    </message>
    <message>
        <source>%1, score&#xa0;: %2</source>
        <translation>%1, pontuação: %2</translation>
    </message>
    <message>
        <source>À son tour</source>
        <translation>É a sua vez</translation>
    </message>
    <message>
        <source>Au tour de l&apos;%1</source>
        <translation>É a vez da %1</translation>
    </message>
    <message>
        <source>Bonne réponse&#xa0;! Un point pour l&apos;%1.</source>
        <translation>Resposta certa! Um ponto para a %1.</translation>
    </message>
    <message>
        <source>Non&#xa0;: la bonne réponse est en rouge.</source>
        <translation>Não. A resposta certa está a vermelho.</translation>
    </message>
    <message>
        <source>L&apos;%1 passe.</source>
        <translation>A %1 passa.</translation>
    </message>
    <message>
        <source>Quelmar — Toute la classe</source>
        <translation>Quelmar — Toda a turma</translation>
    </message>
    <message>
        <source>&amp;Voir</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>Revenir au plateau</source>
        <translation>Voltar ao tabuleiro</translation>
    </message>
    <message>
        <source>Échap</source>
        <translation>Escape</translation>
    </message>
    <message>
        <source>Flèches&#xa0;: d&apos;un point à l&apos;autre. Entrée&#xa0;: répondre. F2&#xa0;: la question et le score. Échap&#xa0;: revenir au plateau.</source>
        <translation>Setas: de ponto em ponto. Enter: responder. F2: a pergunta e a pontuação. Escape: voltar ao tabuleiro.</translation>
    </message>
</context>
<context>
    <name>WriteAnswerer</name>
    <message>
        <source>Répondre</source>
        <translation>Responder</translation>
    </message>
    <message>
        <source>Nom à écrire</source>
        <translation>Nome a escrever</translation>
    </message>
    <message>
        <source>Écrire le nom, puis Entrée</source>
        <translation>Escreva o nome e prima Enter</translation>
    </message>
    <message>
        <source>Orthographe&#xa0;: %1</source>
        <translation>Ortografia: %1</translation>
    </message>
    <message>
        <source>En français&#xa0;: %1</source>
        <translation>Em português: %1</translation>
    </message>
    <message>
        <source>Écrit&#xa0;: %1.</source>
        <translation>Escrito: %1.</translation>
    </message>
</context>
<context>
    <name>progress::ProgressMap</name>
    <message>
        <source>Carte de vos progrès</source>
        <translation>Mapa do seu progresso</translation>
    </message>
    <message>
        <source>%1&#xa0;: %2 acquis, %3 en cours, %4 à revoir, %5 jamais demandés</source>
        <translation>%1: %2 aprendidos, %3 em curso, %4 a rever, %5 nunca perguntados</translation>
    </message>
</context>
<context>
    <name>progress::ScoreChart</name>
    <message numerus="yes">
        <source>Score des %n dernières parties</source>
        <translation>
            <numerusform>Pontuação do último jogo</numerusform>
            <numerusform>Pontuação dos últimos %n jogos</numerusform>
        </translation>
    </message>
    <message>
        <source>aucune partie</source>
        <translation>nenhum jogo</translation>
    </message>
    <message>
        <source>bonnes réponses, de la plus ancienne à la dernière&#xa0;: %1</source>
        <translation>respostas certas, do jogo mais antigo ao mais recente: %1</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between two scores</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>pas encore de partie</source>
        <translation>ainda não há jogos</translation>
    </message>
    <message numerus="yes">
        <source>les %n dernières parties</source>
        <translation>
            <numerusform>o último jogo</numerusform>
            <numerusform>os últimos %n jogos</numerusform>
        </translation>
    </message>
</context>
</TS>
