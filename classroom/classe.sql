-- SPDX-License-Identifier: GPL-3.0-or-later
-- Quelmar's class server: run once by the administrator, in the school's database,
--   psql -d quelmar -v ON_ERROR_STOP=1 -f /usr/share/quelmar/classe.sql
-- Running it again changes nothing. A pupil is the role the connection authenticated as
-- (session_user); row-level security lets pupils read, add and delete only their own answers,
-- and teachers read those of the pupils of their own classes.
BEGIN;

DO $$
BEGIN
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quelmar_eleve') THEN
        CREATE ROLE quelmar_eleve NOLOGIN;
    END IF;
    IF NOT EXISTS (SELECT FROM pg_roles WHERE rolname = 'quelmar_enseignant') THEN
        CREATE ROLE quelmar_enseignant NOLOGIN;
    END IF;
END
$$;

CREATE SCHEMA IF NOT EXISTS quelmar;
REVOKE ALL ON SCHEMA quelmar FROM PUBLIC;
GRANT USAGE ON SCHEMA quelmar TO quelmar_eleve, quelmar_enseignant;

-- A class: its name, its teacher's role and its pupils' roles. Written by the administrator only.
CREATE TABLE IF NOT EXISTS quelmar.classes (
    name text PRIMARY KEY,
    teacher name NOT NULL,
    pupils name[] NOT NULL DEFAULT '{}'
);
ALTER TABLE quelmar.classes ENABLE ROW LEVEL SECURITY;
ALTER TABLE quelmar.classes FORCE ROW LEVEL SECURITY;

-- Every answer of every pupil, as the program keeps it locally; the id is made by the program.
CREATE TABLE IF NOT EXISTS quelmar.answers (
    id uuid PRIMARY KEY,
    pupil name NOT NULL DEFAULT session_user,
    game uuid NOT NULL,
    game_started bigint NOT NULL,          -- ms since 1970, UTC
    game_length integer NOT NULL CHECK (game_length BETWEEN 1 AND 54),
    at bigint NOT NULL,                    -- ms since 1970, UTC
    edition text NOT NULL CHECK (edition IN ('1993-2011', 'today')),
    kind text NOT NULL CHECK (kind IN ('full', 'practice', 'review', 'region')),
    country smallint NOT NULL CHECK (country BETWEEN 1 AND 54),
    outcome text NOT NULL CHECK (outcome IN ('right', 'wrong', 'passed', 'shown')),
    think_ms integer NOT NULL CHECK (think_ms >= 0),
    question text NOT NULL DEFAULT 'pays' CHECK (question IN ('pays', 'capitales', 'drapeaux')),
    received timestamptz NOT NULL DEFAULT clock_timestamp()
);
-- A pupil's machine fetches by arrival; the summaries are kept by pupil, question, edition and
-- country, and by game; a class's view between two dates reads by pupil and date.
-- How each answer was given: a click on the map, a name written, or one chosen among four. A
-- server made before the ways keeps its answers, every one a click.
ALTER TABLE quelmar.answers ADD COLUMN IF NOT EXISTS
    answer text NOT NULL DEFAULT 'click' CHECK (answer IN ('click', 'write', 'choose'));
CREATE INDEX IF NOT EXISTS answers_by_arrival ON quelmar.answers (pupil, received);
DROP INDEX IF EXISTS quelmar.answers_by_country;
CREATE INDEX IF NOT EXISTS answers_by_way ON quelmar.answers (pupil, question, answer, edition, country, at);
CREATE INDEX IF NOT EXISTS answers_by_game ON quelmar.answers (pupil, game);
CREATE INDEX IF NOT EXISTS answers_by_date ON quelmar.answers (pupil, at);
ALTER TABLE quelmar.answers ENABLE ROW LEVEL SECURITY;

-- What "Ma classe" reads, kept by the triggers below as answers come and go, so that it never
-- reads a class's whole year of answers: for each pupil, kind of question, way of answering,
-- edition and country, the counts, the last answer, the last miss and the rights since it (the
-- review box); and each game's kind, way, start and last answer.
CREATE TABLE IF NOT EXISTS quelmar.summary (
    pupil name NOT NULL,
    question text NOT NULL,
    edition text NOT NULL,
    country smallint NOT NULL,
    asked integer NOT NULL,
    rights integer NOT NULL,
    misses integer NOT NULL,
    last_at bigint NOT NULL,
    last_miss bigint,
    streak integer NOT NULL,
    PRIMARY KEY (pupil, question, edition, country)
);
-- Since the ways of answering, each way has its own rows; those kept before were all clicks.
ALTER TABLE quelmar.summary ADD COLUMN IF NOT EXISTS
    answer text NOT NULL DEFAULT 'click' CHECK (answer IN ('click', 'write', 'choose'));
DO $$
DECLARE
    key name;
BEGIN
    SELECT c.conname INTO key FROM pg_constraint c
        WHERE c.conrelid = 'quelmar.summary'::regclass AND c.contype = 'p'
          AND NOT EXISTS (SELECT FROM pg_attribute a WHERE a.attrelid = c.conrelid AND a.attnum = ANY (c.conkey)
                          AND a.attname = 'answer');
    IF key IS NOT NULL THEN
        EXECUTE format('ALTER TABLE quelmar.summary DROP CONSTRAINT %I', key);
        ALTER TABLE quelmar.summary ADD PRIMARY KEY (pupil, question, answer, edition, country);
    END IF;
END
$$;
ALTER TABLE quelmar.summary ENABLE ROW LEVEL SECURITY;
CREATE TABLE IF NOT EXISTS quelmar.games (
    pupil name NOT NULL,
    game uuid NOT NULL,
    question text NOT NULL,
    edition text NOT NULL,
    kind text NOT NULL,
    started bigint NOT NULL,
    last_at bigint NOT NULL,
    PRIMARY KEY (pupil, game)
);
ALTER TABLE quelmar.games ADD COLUMN IF NOT EXISTS
    answer text NOT NULL DEFAULT 'click' CHECK (answer IN ('click', 'write', 'choose'));
DROP INDEX IF EXISTS quelmar.games_by_pupil;
CREATE INDEX IF NOT EXISTS games_by_way ON quelmar.games (pupil, question, answer, edition);
ALTER TABLE quelmar.games ENABLE ROW LEVEL SECURITY;

-- Once per statement, for the keys its rows touched: each summary row made again from that
-- key's answers (an answer from a machine that was offline may come after later ones). The
-- pupil's lock makes two machines' batches of one pupil take turns, so neither counts without
-- the other's rows. Runs as the owner: nobody else writes the summaries.
CREATE OR REPLACE FUNCTION quelmar.keep_summaries() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    PERFORM pg_advisory_xact_lock(hashtext('quelmar.summary'), hashtext(p))
        FROM (SELECT DISTINCT pupil::text AS p FROM changed ORDER BY 1) AS pupils;
    DELETE FROM quelmar.summary s USING (SELECT DISTINCT pupil, question, answer, edition, country FROM changed) k
        WHERE s.pupil = k.pupil AND s.question = k.question AND s.answer = k.answer AND s.edition = k.edition
          AND s.country = k.country;
    INSERT INTO quelmar.summary (pupil, question, answer, edition, country, asked, rights, misses, last_at, last_miss, streak)
        SELECT k.pupil, k.question, k.answer, k.edition, k.country, t.asked, t.rights, t.asked - t.rights, t.last_at, t.last_miss,
               (SELECT count(*) FROM quelmar.answers a
                WHERE a.pupil = k.pupil AND a.question = k.question AND a.answer = k.answer AND a.edition = k.edition
                  AND a.country = k.country AND a.at > coalesce(t.last_miss, -1) AND a.outcome = 'right')
        FROM (SELECT DISTINCT pupil, question, answer, edition, country FROM changed) k
        CROSS JOIN LATERAL (
            SELECT count(*) AS asked, count(*) FILTER (WHERE a.outcome = 'right') AS rights, max(a.at) AS last_at,
                   max(a.at) FILTER (WHERE a.outcome <> 'right') AS last_miss
            FROM quelmar.answers a
            WHERE a.pupil = k.pupil AND a.question = k.question AND a.answer = k.answer AND a.edition = k.edition
              AND a.country = k.country) t
        WHERE t.asked > 0;
    DELETE FROM quelmar.games g USING (SELECT DISTINCT pupil, game FROM changed) k WHERE g.pupil = k.pupil AND g.game = k.game;
    INSERT INTO quelmar.games (pupil, game, question, answer, edition, kind, started, last_at)
        SELECT a.pupil, a.game, min(a.question), min(a.answer), min(a.edition), min(a.kind), min(a.game_started), max(a.at)
        FROM quelmar.answers a JOIN (SELECT DISTINCT pupil, game FROM changed) k ON a.pupil = k.pupil AND a.game = k.game
        GROUP BY a.pupil, a.game;
    RETURN NULL;
END
$$;
REVOKE ALL ON FUNCTION quelmar.keep_summaries() FROM PUBLIC;
DROP TRIGGER IF EXISTS summaries_added ON quelmar.answers;
CREATE TRIGGER summaries_added AFTER INSERT ON quelmar.answers REFERENCING NEW TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION quelmar.keep_summaries();
DROP TRIGGER IF EXISTS summaries_removed ON quelmar.answers;
CREATE TRIGGER summaries_removed AFTER DELETE ON quelmar.answers REFERENCING OLD TABLE AS changed
    FOR EACH STATEMENT EXECUTE FUNCTION quelmar.keep_summaries();

-- The teacher's pupils, for the policies: runs as its owner so that it reads every class.
CREATE OR REPLACE FUNCTION quelmar.my_pupils() RETURNS name[]
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    SELECT coalesce(array_agg(DISTINCT p), '{}') FROM quelmar.classes c, unnest(c.pupils) p
    WHERE c.teacher = session_user
$$;
REVOKE ALL ON FUNCTION quelmar.my_pupils() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelmar.my_pupils() TO quelmar_enseignant;

DROP POLICY IF EXISTS own_answers ON quelmar.answers;
CREATE POLICY own_answers ON quelmar.answers TO quelmar_eleve
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
DROP POLICY IF EXISTS class_answers ON quelmar.answers;
CREATE POLICY class_answers ON quelmar.answers FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS own_summary ON quelmar.summary;
CREATE POLICY own_summary ON quelmar.summary FOR SELECT TO quelmar_eleve USING (pupil = session_user);
DROP POLICY IF EXISTS class_summary ON quelmar.summary;
CREATE POLICY class_summary ON quelmar.summary FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS own_games ON quelmar.games;
CREATE POLICY own_games ON quelmar.games FOR SELECT TO quelmar_eleve USING (pupil = session_user);
DROP POLICY IF EXISTS class_games ON quelmar.games;
CREATE POLICY class_games ON quelmar.games FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS my_classes ON quelmar.classes;
CREATE POLICY my_classes ON quelmar.classes FOR SELECT TO quelmar_enseignant
    USING (teacher = session_user);

-- Pupils add, read and delete their own answers (never change them); teachers only read; the
-- summaries are only read, by both.
REVOKE ALL ON quelmar.answers, quelmar.classes, quelmar.summary, quelmar.games FROM PUBLIC;
GRANT SELECT, INSERT, DELETE ON quelmar.answers TO quelmar_eleve;
GRANT SELECT ON quelmar.summary, quelmar.games TO quelmar_eleve;
GRANT SELECT ON quelmar.answers, quelmar.classes, quelmar.summary, quelmar.games TO quelmar_enseignant;

-- What the program asks to know whether "Ma classe" is shown.
CREATE OR REPLACE FUNCTION quelmar.is_teacher() RETURNS boolean
    LANGUAGE sql STABLE SET search_path = pg_catalog, pg_temp
AS $$ SELECT pg_has_role(session_user, 'quelmar_enseignant', 'MEMBER') $$;
GRANT EXECUTE ON FUNCTION quelmar.is_teacher() TO quelmar_eleve, quelmar_enseignant;

-- Homework ------------------------------------------------------------------------------------
-- Work a teacher sets for one class, and the pupils' marks that they did it.

-- How many countries each region holds in each edition: what a goal of at most N errors is
-- checked against, and the regions a piece of work may name.
CREATE TABLE IF NOT EXISTS quelmar.region_sizes (
    edition text NOT NULL,
    region text NOT NULL,
    size smallint NOT NULL,
    PRIMARY KEY (edition, region)
);
INSERT INTO quelmar.region_sizes VALUES
    ('1993-2011', 'all', 53), ('1993-2011', 'north', 6), ('1993-2011', 'west', 16), ('1993-2011', 'middle', 9),
    ('1993-2011', 'east', 17), ('1993-2011', 'south', 5),
    ('today', 'all', 54), ('today', 'north', 6), ('today', 'west', 16), ('today', 'middle', 9),
    ('today', 'east', 18), ('today', 'south', 5)
    ON CONFLICT (edition, region) DO UPDATE SET size = excluded.size;

-- The classes the login is a pupil of, or the teacher of: run as the owner, who reads every class.
CREATE OR REPLACE FUNCTION quelmar.my_pupil_classes() RETURNS text[]
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$ SELECT coalesce(array_agg(name), '{}') FROM quelmar.classes WHERE session_user = ANY (pupils) $$;
CREATE OR REPLACE FUNCTION quelmar.my_taught_classes() RETURNS text[]
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$ SELECT coalesce(array_agg(name), '{}') FROM quelmar.classes WHERE teacher = session_user $$;
REVOKE ALL ON FUNCTION quelmar.my_pupil_classes(), quelmar.my_taught_classes() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelmar.my_pupil_classes(), quelmar.my_taught_classes() TO quelmar_eleve, quelmar_enseignant;

-- Whether a goal can be met: at most as many errors as the region has countries.
CREATE OR REPLACE FUNCTION quelmar.goal_possible(edition text, region text, max_errors integer) RETURNS boolean
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$ SELECT EXISTS (SELECT FROM quelmar.region_sizes s WHERE s.edition = $1 AND s.region = $2
                     AND ($3 IS NULL OR $3 BETWEEN 0 AND s.size)) $$;
REVOKE ALL ON FUNCTION quelmar.goal_possible(text, text, integer) FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelmar.goal_possible(text, text, integer) TO quelmar_eleve, quelmar_enseignant;

-- A piece of work: the game to play (edition, region, kind of question, way of answering), its
-- goal (a game finished with at most max_errors errors, or every country of the set learnt)
-- and the day it is due by.
CREATE TABLE IF NOT EXISTS quelmar.homework (
    id uuid PRIMARY KEY DEFAULT gen_random_uuid(),
    class text NOT NULL REFERENCES quelmar.classes (name) ON UPDATE CASCADE ON DELETE CASCADE,
    edition text NOT NULL CHECK (edition IN ('1993-2011', 'today')),
    region text NOT NULL,
    question text NOT NULL CHECK (question IN ('pays', 'capitales', 'drapeaux')),
    answer text NOT NULL CHECK (answer IN ('click', 'write', 'choose')),
    goal text NOT NULL CHECK (goal IN ('errors', 'learnt')),
    max_errors smallint,
    due date NOT NULL,
    set_by name NOT NULL DEFAULT session_user,
    created timestamptz NOT NULL DEFAULT clock_timestamp(),
    CHECK ((goal = 'errors') = (max_errors IS NOT NULL)),
    CHECK (quelmar.goal_possible(edition, region, max_errors))
);
CREATE INDEX IF NOT EXISTS homework_by_class ON quelmar.homework (class, due);
ALTER TABLE quelmar.homework ENABLE ROW LEVEL SECURITY;

-- A due day in the past, an empty class, a teacher who is not the class's: refused when the
-- work is set, each with its own message (a CHECK cannot look at the clock once and keep).
CREATE OR REPLACE FUNCTION quelmar.check_homework() RETURNS trigger
    LANGUAGE plpgsql SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
BEGIN
    IF TG_OP = 'INSERT' OR NEW.due IS DISTINCT FROM OLD.due THEN
        IF NEW.due < current_date THEN
            RAISE EXCEPTION 'quelmar: due day in the past' USING ERRCODE = 'check_violation';
        END IF;
    END IF;
    IF NOT EXISTS (SELECT FROM quelmar.classes WHERE name = NEW.class AND teacher = session_user) THEN
        RAISE EXCEPTION 'quelmar: not the class''s teacher' USING ERRCODE = 'insufficient_privilege';
    END IF;
    IF coalesce(cardinality((SELECT pupils FROM quelmar.classes WHERE name = NEW.class)), 0) = 0 THEN
        RAISE EXCEPTION 'quelmar: the class has no pupils' USING ERRCODE = 'check_violation';
    END IF;
    NEW.set_by := session_user;
    RETURN NEW;
END
$$;
REVOKE ALL ON FUNCTION quelmar.check_homework() FROM PUBLIC;
DROP TRIGGER IF EXISTS homework_checked ON quelmar.homework;
CREATE TRIGGER homework_checked BEFORE INSERT OR UPDATE ON quelmar.homework
    FOR EACH ROW EXECUTE FUNCTION quelmar.check_homework();

-- A pupil's mark that the work is done: once per work and pupil, whichever machine sends it.
CREATE TABLE IF NOT EXISTS quelmar.homework_done (
    work uuid NOT NULL REFERENCES quelmar.homework (id) ON DELETE CASCADE,
    pupil name NOT NULL DEFAULT session_user,
    at bigint NOT NULL,                    -- ms since 1970, UTC, on the pupil's machine
    received timestamptz NOT NULL DEFAULT clock_timestamp(),
    PRIMARY KEY (work, pupil)
);
ALTER TABLE quelmar.homework_done ENABLE ROW LEVEL SECURITY;

DROP POLICY IF EXISTS class_work ON quelmar.homework;
CREATE POLICY class_work ON quelmar.homework FOR SELECT TO quelmar_eleve
    USING (class = ANY (quelmar.my_pupil_classes()));
DROP POLICY IF EXISTS taught_work ON quelmar.homework;
CREATE POLICY taught_work ON quelmar.homework TO quelmar_enseignant
    USING (class = ANY (quelmar.my_taught_classes())) WITH CHECK (class = ANY (quelmar.my_taught_classes()));
DROP POLICY IF EXISTS own_marks ON quelmar.homework_done;
CREATE POLICY own_marks ON quelmar.homework_done TO quelmar_eleve
    USING (pupil = session_user)
    WITH CHECK (pupil = session_user AND work IN (SELECT id FROM quelmar.homework));
DROP POLICY IF EXISTS class_marks ON quelmar.homework_done;
CREATE POLICY class_marks ON quelmar.homework_done FOR SELECT TO quelmar_enseignant
    USING (work IN (SELECT id FROM quelmar.homework));

REVOKE ALL ON quelmar.homework, quelmar.homework_done, quelmar.region_sizes FROM PUBLIC;
GRANT SELECT ON quelmar.region_sizes TO quelmar_eleve, quelmar_enseignant;
GRANT SELECT ON quelmar.homework TO quelmar_eleve;
GRANT SELECT, INSERT, UPDATE, DELETE ON quelmar.homework TO quelmar_enseignant;
GRANT SELECT, INSERT ON quelmar.homework_done TO quelmar_eleve;
GRANT SELECT ON quelmar.homework_done TO quelmar_enseignant;
-- End of homework -----------------------------------------------------------------------------

-- Challenge
-- The best times of the challenge against the clock ("Défi chrono"), each sent once by the pupil's
-- machine under an id of its own (a second sending changes nothing); a pupil's board is the
-- best of these for each edition, region, kind of question and way of answering.
CREATE TABLE IF NOT EXISTS quelmar.best_times (
    id uuid PRIMARY KEY,
    pupil name NOT NULL DEFAULT session_user,
    edition text NOT NULL CHECK (edition IN ('1993-2011', 'today')),
    region text NOT NULL CHECK (region IN ('all', 'north', 'west', 'middle', 'east', 'south')),
    question text NOT NULL CHECK (question IN ('pays', 'capitales', 'drapeaux')),
    answer text NOT NULL CHECK (answer IN ('click', 'write', 'choose')),
    ms integer NOT NULL CHECK (ms BETWEEN 0 AND 86400000), -- running time plus penalties
    at bigint NOT NULL,                                    -- ms since 1970, UTC
    received timestamptz NOT NULL DEFAULT clock_timestamp()
);
CREATE INDEX IF NOT EXISTS best_times_by_choice ON quelmar.best_times (edition, region, question, answer, pupil, ms);
ALTER TABLE quelmar.best_times ENABLE ROW LEVEL SECURITY;
-- The first names the school's directory gives its pupils, written by the administrator (or the
-- directory's own sync); a pupil without one is shown by the login.
CREATE TABLE IF NOT EXISTS quelmar.pupil_names (
    pupil name PRIMARY KEY,
    first_name text NOT NULL CHECK (length(first_name) BETWEEN 1 AND 100)
);
ALTER TABLE quelmar.pupil_names ENABLE ROW LEVEL SECURITY;
-- The classes whose teacher turned the board of best times off.
CREATE TABLE IF NOT EXISTS quelmar.boards_off (
    class text PRIMARY KEY REFERENCES quelmar.classes (name) ON DELETE CASCADE ON UPDATE CASCADE
);
ALTER TABLE quelmar.boards_off ENABLE ROW LEVEL SECURITY;

-- The pupil's classmates (the pupil too) in the classes whose board is on: runs as its owner,
-- for pupils read neither the classes nor the switches.
CREATE OR REPLACE FUNCTION quelmar.my_classmates() RETURNS name[]
    LANGUAGE sql STABLE SECURITY DEFINER SET search_path = pg_catalog, pg_temp
AS $$
    SELECT coalesce(array_agg(DISTINCT p), '{}') FROM quelmar.classes c, unnest(c.pupils) p
    WHERE session_user = ANY (c.pupils) AND NOT EXISTS (SELECT FROM quelmar.boards_off o WHERE o.class = c.name)
$$;
REVOKE ALL ON FUNCTION quelmar.my_classmates() FROM PUBLIC;
GRANT EXECUTE ON FUNCTION quelmar.my_classmates() TO quelmar_eleve;

DROP POLICY IF EXISTS own_best_times ON quelmar.best_times;
CREATE POLICY own_best_times ON quelmar.best_times TO quelmar_eleve
    USING (pupil = session_user) WITH CHECK (pupil = session_user);
DROP POLICY IF EXISTS classmates_best_times ON quelmar.best_times;
CREATE POLICY classmates_best_times ON quelmar.best_times FOR SELECT TO quelmar_eleve
    USING (pupil = ANY (quelmar.my_classmates()));
DROP POLICY IF EXISTS class_best_times ON quelmar.best_times;
CREATE POLICY class_best_times ON quelmar.best_times FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS classmates_names ON quelmar.pupil_names;
CREATE POLICY classmates_names ON quelmar.pupil_names FOR SELECT TO quelmar_eleve
    USING (pupil = session_user OR pupil = ANY (quelmar.my_classmates()));
DROP POLICY IF EXISTS class_names ON quelmar.pupil_names;
CREATE POLICY class_names ON quelmar.pupil_names FOR SELECT TO quelmar_enseignant
    USING (pupil = ANY (quelmar.my_pupils()));
DROP POLICY IF EXISTS own_boards ON quelmar.boards_off;
CREATE POLICY own_boards ON quelmar.boards_off TO quelmar_enseignant
    USING (class IN (SELECT name FROM quelmar.classes WHERE teacher = session_user))
    WITH CHECK (class IN (SELECT name FROM quelmar.classes WHERE teacher = session_user));

-- Pupils add and read their best times (never change or delete them); teachers read them and
-- turn their classes' boards on and off.
REVOKE ALL ON quelmar.best_times, quelmar.pupil_names, quelmar.boards_off FROM PUBLIC;
GRANT SELECT, INSERT ON quelmar.best_times TO quelmar_eleve;
GRANT SELECT ON quelmar.pupil_names TO quelmar_eleve, quelmar_enseignant;
GRANT SELECT ON quelmar.best_times TO quelmar_enseignant;
GRANT SELECT, INSERT, DELETE ON quelmar.boards_off TO quelmar_enseignant;
-- End of the challenge's section.

COMMIT;
